/*
 * Checks the engine's small platform services against the system state they read or change:
 * application info, the preferred language, the opening of web addresses and the screen saver.
 * Environment variables, SDL hints, the log's quiet flag and SDL's video subsystem belong to the
 * whole process. Tests that change them therefore undo it at their end, through ScopedEnv,
 * TearDown or a closing call, so that the next test does not depend on the order of the run.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "engine/core/Log.h"
#include "engine/system/AppInfo.h"
#include "engine/system/ScreenSleep.h"
#include "engine/system/SystemLanguage.h"
#include "engine/system/UrlOpener.h"

namespace {

// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    // A null value clears the variable. The name is kept as a pointer, so it must outlive this
    // object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because changing the variable below may invalidate the text getenv returned.
            old_ = old;
        }
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable was not set at all, which differs from being set to an
    // empty text, so it is removed again.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppInfoTest, VersionIsDottedNumbersAndPlatformIsNamed) {
    // The store version check counts the dots of this text.
    EXPECT_TRUE(std::regex_match(std::string(engine::AppInfo::Version()), std::regex("[0-9]+(\\.[0-9]+)+")));
    EXPECT_EQ(engine::AppInfo::Identifier(), "com.herofold.game");
#ifdef __linux__
    EXPECT_EQ(engine::AppInfo::Platform(), "Linux");
#endif
}

TEST(SystemLanguageTest, CodeOfKeepsTheLanguagePart) {
    // Region, encoding and modifier are cut off and capitals lowered: "KO" gives "ko". "C" and
    // "POSIX" name no language and give an empty code, as does a language part with a digit in it
    // ("k1") or with nothing in it ("_KR").
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "ko"},      {"ko_KR", "ko"}, {"ko_KR.UTF-8", "ko"}, {"ko-KR", "ko"}, {"KO", "ko"},
        {"en_US@euro", "en"}, {"fil_PH", "fil"}, {"C", ""},         {"C.UTF-8", ""}, {"POSIX", ""},
        {"", ""},          {"k1_KR", ""},   {"_KR", ""},
    };
    for (const auto& [locale, code] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(engine::SystemLanguage::CodeOf(locale), code);
    }
}

TEST(SystemLanguageTest, ReadsThePreferredLocaleAndIsEmptyWithout) {
    // LANGUAGE can name a preferred language too, so one set on the machine could answer where
    // LANG is cleared.
    ScopedEnv noLanguage("LANGUAGE", nullptr);
    {
        ScopedEnv korean("LANG", "ko_KR.UTF-8");
        EXPECT_EQ(engine::SystemLanguage::Code(), "ko");
    }
    {
        ScopedEnv unset("LANG", nullptr);
        EXPECT_EQ(engine::SystemLanguage::Code(), "");
    }
    {
        ScopedEnv unset("LANG", nullptr);
        // With LANG cleared the answer can come only from the hint, and of its two locales the
        // first one counts.
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "en_GB,ko_KR");
        EXPECT_EQ(engine::SystemLanguage::Code(), "en");
        SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
    }
}

TEST(UrlOpenerTest, RefusesAddressesThatAreNotWebPages) {
    engine::Log::SetQuiet(true);
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "--help"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(engine::UrlOpener::Open(url));
    }
    engine::Log::SetQuiet(false);
}

// The dummy video driver stands in for a display; the hint set first lets the
// screen saver run, so only KeepAwake can stop it.
class ScreenSleepTest : public testing::Test {
protected:
    // SDL reads this hint as video starts, so it has to be set before a test calls
    // SDL_InitSubSystem.
    void SetUp() override { SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"); }
    void TearDown() override {
        // The next test must find video stopped, or "before video starts" would not be true in it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER);
    }
};

TEST_F(ScreenSleepTest, KeepsRunningVideoAwake) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Without this check the test could pass on a screen saver that was off before KeepAwake was
    // called.
    ASSERT_TRUE(SDL_IsScreenSaverEnabled());
    engine::ScreenSleep::KeepAwake();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(ScreenSleepTest, AskedBeforeVideoStartsHoldsOnceItDoes) {
    engine::ScreenSleep::KeepAwake();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

}  // namespace
