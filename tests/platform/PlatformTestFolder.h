#pragma once
// A fresh data folder and main-thread queue for each platform test, with small
// helpers to plant and inspect the files of the stand-in services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace platform::testing {

class PlatformTestFolder : public ::testing::Test {
protected:
    PlatformTestFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name) {
            if (c == '/') c = '-';
        }
        folder = std::filesystem::temp_directory_path() /
                 ("herofold-platform-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Log::SetQuiet(true);
    }
    ~PlatformTestFolder() override {
        engine::Log::SetQuiet(false);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Names of the files whose name starts with prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    // A directory where a store wants its file makes every save of it fail.
    void BlockFile(const std::string& name) const {
        std::filesystem::remove(folder / name);
        std::filesystem::create_directories(folder / name);
    }
    void UnblockFile(const std::string& name) const { std::filesystem::remove_all(folder / name); }

    std::filesystem::path folder;
    engine::MainThreadQueue queue;
};

}  // namespace platform::testing
