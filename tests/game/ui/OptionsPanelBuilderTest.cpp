/*
 * Builds the options panel through its builder and checks that the controls reach the right
 * handlers. The constructor creates the language and sound managers ahead of the panel, within one
 * construction scope, and the open button comes last since it needs the finished options. The
 * tests then click and press the controls and read the effect in the engine, the sound manager,
 * the store and the current locale.
 */
#include "SoundFixture.h"

#include "engine/ui/Button.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/OptionManager.h"
#include "game/ui/OptionsPanelBuilder.h"
#include "game/ui/SoundBuilder.h"

using game::OptionManager;

namespace {

// The options panel as a scene builds it, after the language and sound managers.
class OptionsPanelBuilderTest : public SoundFixture {
protected:
    OptionsPanelBuilderTest() {
        engine::Scene& scene = engine.scene();
        engine::Scene::ConstructionScope scope(scene);
        scene.CreateObject("LanguageManager").AddComponent<game::LanguageManager>();
        sound = &game::SoundBuilder::Build(scene, &audio);
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>().Stretch();
        options = &game::OptionsPanelBuilder::Build(canvas);
        openButton = &game::OptionsPanelBuilder::BuildOpenButton(canvas, *options);
    }

    // The path is relative to the options panel and must lead to an object with a Button, since
    // both lookups are used directly.
    engine::Button& PanelButton(const char* path) {
        return *options->OptionPanel->Find(path)->GetComponent<engine::Button>();
    }

    game::SoundManager* sound = nullptr;
    OptionManager* options = nullptr;
    engine::Button* openButton = nullptr;
};

TEST_F(OptionsPanelBuilderTest, FirstStartShowsMusicAndEffectsOnWithoutRunningAHandler) {
    EXPECT_FALSE(options->OptionPanel->activeSelf());
    EXPECT_FALSE(options->PowerSaveToggle->isOn());
    EXPECT_TRUE(options->BGMToggle->isOn());
    EXPECT_TRUE(options->FXToggle->isOn());
    EXPECT_EQ(EffectsPlaying(*sound), 0);
    EXPECT_FALSE(Store().HasKey("POWER_SAVE"));
}

TEST_F(OptionsPanelBuilderTest, ControlsAreBoundToTheOptions) {
    // The panel starts closed, so the open button goes first; the closing click comes last because
    // it hides the toggles.
    openButton->Click();
    EXPECT_TRUE(options->OptionPanel->activeSelf());
    options->PowerSaveToggle->Press();
    EXPECT_EQ(engine.renderInterval(), 4);
    options->BGMToggle->Press();
    EXPECT_TRUE(sound->IsBGMMuted());
    options->FXToggle->Press();
    EXPECT_TRUE(sound->IsFXMuted());
    PanelButton("Window/Close").Click();
    EXPECT_FALSE(options->OptionPanel->activeSelf());
}

TEST_F(OptionsPanelBuilderTest, LanguageButtonsStoreTheirLocaleAndTheCurrentOneOnlyClicks) {
    options->OpenOptionPanel();
    engine.Step(0.05f);
    // The starting locale is read rather than assumed, so the test holds for both languages: with
    // "en" in use the other choice is "ko", and the other way round.
    const std::string current = game::LanguageManager::Instance->GetLocale();
    const char* other = current == "en" ? "ko" : "en";
    const auto button = [this](const std::string& code) -> engine::Button& {
        return PanelButton(code == "en" ? "Window/Language/English" : "Window/Language/Korean");
    };
    // The language in use is recognised by its button wearing the theme's primary colour.
    const auto marked = [&button](const std::string& code) {
        return button(code).gameObject().GetComponent<engine::Image>()->color ==
               engine::Theme::ButtonColor(engine::Theme::ButtonStyle::Primary);
    };
    EXPECT_TRUE(marked(current));
    EXPECT_FALSE(marked(other));

    // Choosing the language in use again stores nothing (and reloads nothing); the other one is stored.
    button(current).Click();
    EXPECT_FALSE(Store().HasKey("LOCALE"));
    button(other).Click();
    EXPECT_EQ(Store().GetString("LOCALE"), other);
    EXPECT_EQ(game::LanguageManager::Instance->GetLocale(), other);
}

}  // namespace
