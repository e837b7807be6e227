/*
 * Prepares the surroundings a LanguageManager reads when it is created: the language file, the
 * LANG variable and the LOCALE entry of the store. The constructor saves the process's own
 * language variables and the destructor puts them back, so tests can change them freely.
 */
#pragma once
// A headless engine with an in-memory store, a language file of our own in a
// private folder, and a chosen system language, for the language manager and
// the locale-bound labels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/store/StoreSystem.h"
#include "game/locale/LanguageManager.h"

class LanguageManagerFixture : public testing::Test {
protected:
    static constexpr const char* LANG_FILE = R"({"langItems": [
        {"key": "start", "ko": "시작", "en": "Start"},
        {"key": "help", "ko": "도움말", "en": "Help", "note": "ignored"}
    ]})";

    // The process id in the folder's name keeps test processes that run side by side from
    // overwriting each other's file.
    LanguageManagerFixture()
        : folder_(std::filesystem::temp_directory_path() / ("herofold-lang-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
        WriteLangFile(LANG_FILE);
        if (const char* lang = std::getenv("LANG")) savedLang_ = lang;
        if (const char* language = std::getenv("LANGUAGE")) savedLanguage_ = language;
        // Cleared so that LANG alone sets the system language.
        unsetenv("LANGUAGE");
        SetSystemLanguage("ko_KR.UTF-8");
        engine.AddSystem<engine::StoreSystem>("");
    }

    ~LanguageManagerFixture() override {
        if (savedLang_) setenv("LANG", savedLang_->c_str(), 1); else unsetenv("LANG");
        if (savedLanguage_) setenv("LANGUAGE", savedLanguage_->c_str(), 1);
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The temporary stream closes at the end of the statement, so the text is written out before a
    // manager is created.
    void WriteLangFile(const std::string& text) { std::ofstream(folder_ / "Lang.json") << text; }
    static void SetSystemLanguage(const char* locale) { setenv("LANG", locale, 1); }
    engine::KeyValueStore& Store() { return engine::StoreSystem::Store(); }

    // Change the file, LANG or the stored locale before this call, so that the new manager sees
    // them.
    game::LanguageManager& CreateManager() {
        return engine.scene().CreateObject("LanguageManager").AddComponent<game::LanguageManager>(folder_);
    }

    engine::Engine engine;

private:
    std::filesystem::path folder_;
    std::optional<std::string> savedLang_;
    std::optional<std::string> savedLanguage_;
};
