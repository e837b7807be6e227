/*
 * Runs three locale-dependent components against changing stored locales and checks what they
 * show. Each round writes LOCALE to the store, then calls CreateManager, and only then builds its
 * objects, so that both manager and components start under that locale. Two of the components
 * rewrite a label, the third switches its whole object on or off.
 */
#include "LanguageManagerFixture.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Label.h"
#include "game/locale/LocaleDeactivator.h"
#include "game/locale/LocaleText.h"
#include "game/locale/LocaleTextManual.h"

namespace {

class LocaleTextTest : public LanguageManagerFixture {
protected:
    // A label whose authored text is given, carrying the component C, built as one tree.
    template <typename C, typename... Args>
    engine::Label& MakeLabel(const std::string& authored, Args&&... args) {
        engine::Label* label = nullptr;
        // The text is set before C is added, so C finds the authored text in place. The callback
        // fills in label, which is why it is read only after Instantiate.
        engine::Prefab("Label", [&](engine::GameObject& root) {
            label = &root.AddComponent<engine::Label>();
            label->SetText(authored);
            root.AddComponent<C>(std::forward<Args>(args)...);
        }).Instantiate(engine.scene());
        return *label;
    }
};

TEST_F(LocaleTextTest, LocaleTextReplacesTheAuthoredKeyByItsText) {
    for (const auto& [locale, start] : {std::pair{"ko", "시작"}, std::pair{"en", "Start"}}) {
        Store().SetString("LOCALE", locale);
        CreateManager();
        EXPECT_EQ(MakeLabel<game::LocaleText>("start").text(), start);
        // A key without a text stays visible in parentheses, in both locales.
        EXPECT_EQ(MakeLabel<game::LocaleText>("nope").text(), "(nope)");
    }
}

TEST_F(LocaleTextTest, LocaleTextManualShowsItsOwnTextForTheLocale) {
    // The match is exact: "EN" is not "en" and gets the first text.
    for (const auto& [locale, shown] : {std::pair{"ko", "예"}, std::pair{"en", "Yes"}, std::pair{"EN", "예"}}) {
        Store().SetString("LOCALE", locale);
        CreateManager();
        EXPECT_EQ(MakeLabel<game::LocaleTextManual>("authored", "예", "Yes").text(), shown) << locale;
    }
}

TEST_F(LocaleTextTest, LocaleDeactivatorKeepsItsObjectOnlyUnderItsLocale) {
    const struct {
        const char* locale;
        const char* target;
        bool shown;
    } cases[] = {{"ko", "en", false}, {"en", "en", true}, {"ko", "ko", true}, {"en", "ko", false}};
    for (const auto& c : cases) {
        Store().SetString("LOCALE", c.locale);
        CreateManager();
        engine::GameObject& object = engine.scene().CreateObject("EnglishOnly");
        engine::GameObject& child = engine.scene().CreateObject("Child", &object.transform());
        object.AddComponent<game::LocaleDeactivator>(c.target);
        EXPECT_EQ(object.activeSelf(), c.shown) << c.locale << " " << c.target;
        // The child's own flag is never touched; it goes dark through its parent.
        EXPECT_EQ(child.activeInHierarchy(), c.shown);
    }
    EXPECT_EQ(game::LocaleDeactivator().TargetLocale, "en");
}

}  // namespace
