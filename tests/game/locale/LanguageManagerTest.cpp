/*
 * Checks which locale a LanguageManager picks, which texts it returns and what SetLocale does.
 * Each test first arranges the store, LANG or the language file and only then creates a manager.
 * Several managers may be created in one scene, and Instance points to the newest.
 */
#include "LanguageManagerFixture.h"

#include <vector>

using game::LanguageManager;

namespace {

using LanguageManagerTest = LanguageManagerFixture;

// Without a stored locale, a Korean system gives ko and each other one tried gives en; a stored
// locale overrides both.
TEST_F(LanguageManagerTest, StoredLocaleWinsOverTheSystemLanguage) {
    const struct {
        std::optional<std::string> stored;
        const char* system;
        const char* locale;
    } cases[] = {
        {std::nullopt, "ko_KR.UTF-8", "ko"},
        {std::nullopt, "en_US.UTF-8", "en"},
        {std::nullopt, "de_DE.UTF-8", "en"},
        {std::nullopt, "C", "en"},
        {"en", "ko_KR.UTF-8", "en"},
        {"ko", "en_US.UTF-8", "ko"},
    };
    for (const auto& c : cases) {
        // The store lives on through the loop, so the entry of an earlier case has to be deleted.
        if (c.stored) Store().SetString("LOCALE", *c.stored); else Store().DeleteKey("LOCALE");
        SetSystemLanguage(c.system);
        LanguageManager& manager = CreateManager();
        EXPECT_EQ(LanguageManager::Instance, &manager);
        EXPECT_EQ(manager.GetLocale(), c.locale) << c.system;
        EXPECT_EQ(Store().HasKey("LOCALE"), c.stored.has_value()) << "nothing is stored before SetLocale";
    }
}

// Codes are matched exactly, so EN is not en. ChoiceKoEn returns its English text only for en and
// the Korean one for the other codes.
TEST_F(LanguageManagerTest, GetAndChoiceKoEnFollowTheLocale) {
    const struct {
        const char* locale;
        const char* start;
        const char* choice;
    } cases[] = {
        {"ko", "시작", "확인"},
        {"en", "Start", "OK"},
        {"EN", "(EN))", "확인"},
        {"fr", "(fr))", "확인"},
    };
    for (const auto& c : cases) {
        Store().SetString("LOCALE", c.locale);
        const LanguageManager& manager = CreateManager();
        EXPECT_EQ(manager.Get("start"), c.start) << c.locale;
        EXPECT_EQ(manager.Get("missing"), "(missing)") << c.locale;
        EXPECT_EQ(manager.ChoiceKoEn("확인", "OK"), c.choice) << c.locale;
    }
}

// Reading stops at the second a: its first text stays, and c, which comes later, is never loaded.
// ChoiceKoEn still works, as it takes both texts from the caller.
TEST_F(LanguageManagerTest, ADuplicateKeyKeepsTheEntriesReadBeforeIt) {
    WriteLangFile(R"({"langItems": [
        {"key": "a", "ko": "가", "en": "A"},
        {"key": "a", "ko": "나", "en": "B"},
        {"key": "c", "ko": "다", "en": "C"}
    ]})");
    Store().SetString("LOCALE", "en");
    const LanguageManager& manager = CreateManager();
    EXPECT_EQ(manager.Get("a"), "A");
    EXPECT_EQ(manager.Get("c"), "(c)");
    EXPECT_EQ(manager.ChoiceKoEn("예", "Yes"), "Yes");
}

TEST_F(LanguageManagerTest, MissingOrEmptyFileLeavesEveryKeyInParentheses) {
    for (const char* text : {R"({"langItems": []})", "not json"}) {
        WriteLangFile(text);
        EXPECT_EQ(CreateManager().Get("start"), "(start)") << text;
    }
}

TEST_F(LanguageManagerTest, SetLocaleStoresTheCodeAndReloadsTheTitleScene) {
    int titleBuilds = 0;
    // The scene's builder creates a manager of its own, so after SetLocale the current one must be
    // fetched through Instance again.
    engine.RegisterScene("TitleScene", [&](engine::Scene&) {
        ++titleBuilds;
        CreateManager();
    });
    CreateManager();
    ASSERT_EQ(LanguageManager::Instance->GetLocale(), "ko");
    // The first pass sets the locale that is already in use; it still has to rebuild the scene,
    // which makes two builds in all.
    for (const char* locale : {"ko", "en"}) {
        LanguageManager::Instance->SetLocale(locale);
        EXPECT_EQ(Store().GetString("LOCALE"), locale);
        EXPECT_EQ(LanguageManager::Instance->GetLocale(), locale) << "the rebuilt scene's manager reads it";
    }
    EXPECT_EQ(titleBuilds, 2) << "the current locale reloads too";
}

// With no scene to reload, the same manager takes on the new locale itself, and the next one reads
// it from the store.
TEST_F(LanguageManagerTest, SetLocaleWithoutATitleSceneStillStoresIt) {
    LanguageManager& manager = CreateManager();
    manager.SetLocale("en");
    EXPECT_EQ(manager.GetLocale(), "en");
    EXPECT_EQ(Store().GetString("LOCALE"), "en");
    EXPECT_EQ(CreateManager().GetLocale(), "en");
}

}  // namespace
