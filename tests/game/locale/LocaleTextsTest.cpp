/*
 * Pins down how a text is looked up by key and locale, how the starting locale is chosen, and how
 * the language file is parsed into the table those lookups use. The lookup tests build a
 * LocaleTexts from a small table or none, while the parser tests feed JSON to LangFile and compare
 * exact error messages. A parse gives back a table and an error together, so entries read before a
 * fault can still be used.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <fstream>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/locale/LangFile.h"
#include "game/locale/LocaleTexts.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// One entry is enough: each other key serves as a missing one.
LangTable Table() {
    LangTable table;
    table.Add("HERO_KNIGHT", "기사", "Knight");
    return table;
}

TEST(LocaleTextsTest, GetGivesTheLocalesTextOrAVisibleFallback) {
    struct Case {
        const char* locale;
        const char* key;
        const char* expected;
    };
    // The key is looked up before the locale matters: "fr" with HERO_MISSING shows the key, while
    // "fr" with HERO_KNIGHT shows the locale. An empty key is simply a missing one and gives "()".
    const Case cases[] = {
        {"ko", "HERO_KNIGHT", "기사"},
        {"en", "HERO_KNIGHT", "Knight"},
        {"en", "HERO_MISSING", "(HERO_MISSING)"},
        {"ko", "", "()"},
        {"fr", "HERO_KNIGHT", "(fr))"},
        {"EN", "HERO_KNIGHT", "(EN))"},
        {"fr", "HERO_MISSING", "(HERO_MISSING)"},
    };
    for (const Case& test : cases) {
        const LocaleTexts texts(test.locale, Table());
        EXPECT_EQ(texts.Get(test.key), test.expected) << test.locale << " " << test.key;
    }
}

TEST(LocaleTextsTest, ChoiceKoEnTakesEnglishOnlyForExactlyEn) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Watch Ad"},     {"ko", "광고 보기"}, {"EN", "광고 보기"},
        {"en-US", "광고 보기"}, {"", "광고 보기"},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(LocaleTexts(locale, {}).ChoiceKoEn("광고 보기", "Watch Ad"), expected) << locale;
    }
    // A changed locale takes effect on the next call, with no new object.
    LocaleTexts texts("ko", {});
    texts.SetLocale("en");
    EXPECT_EQ(texts.ChoiceKoEn("예", "Yes"), "Yes");
}

TEST(LocaleTextsTest, AStoredLocaleWinsOverTheSystemLanguage) {
    EXPECT_EQ(LocaleTexts::StartLocale("en", true), "en");
    EXPECT_EQ(LocaleTexts::StartLocale("ko", false), "ko");
    EXPECT_EQ(LocaleTexts::StartLocale("de", true), "de");  // stored as given; nothing corrects it
    EXPECT_EQ(LocaleTexts::StartLocale(std::nullopt, true), "ko");
    EXPECT_EQ(LocaleTexts::StartLocale(std::nullopt, false), "en");
}

TEST(LangFileTest, ReadingStopsAtADuplicateKeyAndKeepsWhatCameBefore) {
    const auto document = nlohmann::json::parse(R"({"langItems": [
        {"key": "A", "ko": "가", "en": "a", "note": "ignored"},
        {"key": "B", "ko": "나", "en": "b"},
        {"key": "A", "ko": "다", "en": "c"},
        {"key": "C", "ko": "라", "en": "d"}]})");
    // Entry numbers count from 0, so the second "A" is entry 2. A and B were stored before it; C
    // comes after the stop and falls back to "(C)".
    const LangFileResult result = LangFile::Parse(document, "content/Lang.json");
    EXPECT_EQ(result.error, "content/Lang.json: entry 2 (\"A\"): the key appears twice");

    const LocaleTexts texts("en", result.table);
    EXPECT_EQ(texts.Get("A"), "a");
    EXPECT_EQ(texts.Get("B"), "b");
    EXPECT_EQ(texts.Get("C"), "(C)");
}

TEST(LangFileTest, BadDocumentsGiveAnErrorAndNoBrokenEntry) {
    // The first case is valid: an empty list gives no error. A message names the key only once it
    // is known to be a text, so the entry with key 3 is reported by number alone.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"langItems": []})", ""},
        {R"({"items": []})", "content/Lang.json: expected an object with the array \"langItems\""},
        {R"([])", "content/Lang.json: expected an object with the array \"langItems\""},
        {R"({"langItems": [{"key": "A", "ko": "가"}]})",
         "content/Lang.json: entry 0 (\"A\"): \"en\" must be a text"},
        {R"({"langItems": [{"key": 3, "ko": "가", "en": "a"}]})",
         "content/Lang.json: entry 0: \"key\" must be a text"},
        {R"({"langItems": [7]})", "content/Lang.json: entry 0: expected an object"},
    };
    for (const auto& [text, error] : cases) {
        const LangFileResult result = LangFile::Parse(nlohmann::json::parse(text), "content/Lang.json");
        EXPECT_EQ(result.error, error) << text;
        EXPECT_EQ(result.table.Size(), 0u) << text;
    }
    EXPECT_NE(LangFile::Read("/nonexistent/Lang.json", "content/Lang.json").error.find("cannot open"),
              std::string::npos);

    // The process id keeps test runs going on at the same time from sharing the file.
    const fs::path damaged = fs::temp_directory_path() / ("herofold-lang-" + std::to_string(getpid()) + ".json");
    std::ofstream(damaged) << "{\"langItems\": [\n  {\"key\": \"A\", \"ko\": \"가\" \"en\": \"a\"}\n]}";
    const std::string error = LangFile::Read(damaged, "content/Lang.json").error;
    fs::remove(damaged);
    EXPECT_NE(error.find("content/Lang.json: not valid JSON"), std::string::npos) << error;
    EXPECT_NE(error.find("line 2, column"), std::string::npos) << "the author is told where: " << error;
}

}  // namespace
}  // namespace game
