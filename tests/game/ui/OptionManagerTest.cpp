/*
 * Follows the power-saving, music and effects switches from the store to the toggles, the engine
 * and the sound manager, and back. At start the options read the store and move the toggles that
 * disagree with it, which runs their handlers; later a press runs the same handler, which applies
 * the setting and stores it. Handlers can play a click, so at start the number of playing effects
 * shows how many ran. Stored values must be written before the options are created, as they are
 * read while the options awake.
 */
#include "SoundFixture.h"

#include "engine/ui/Toggle.h"
#include "game/ui/OptionManager.h"

using game::OptionManager;
using game::SoundManager;

namespace {

// The toggles' states as the scene authors them.
struct Authored {
    // These states match a store without keys, so a default start has no toggle to change. For
    // sound the stored sense is inverted: a toggle that is on means a mute of 0.
    bool powerSave = false, music = true, effects = true;
};

class OptionManagerTest : public SoundFixture {
protected:

    // The options as a scene builds them: toggles in their authored states,
    // bound to the handlers, all awaking together after the sound manager.
    OptionManager& CreateOptions(Authored authored = {}) {
        engine::Scene& scene = engine.scene();
        engine::Scene::ConstructionScope scope(scene);
        engine::GameObject& panel = scene.CreateObject("OptionPanel");
        // The toggles become children of an inactive panel, so the tests that press one open the
        // panel first.
        panel.SetActive(false);
        OptionManager& options = scene.CreateObject("OptionManager").AddComponent<OptionManager>();
        options.OptionPanel = &panel;
        const auto toggle = [&](const char* name, bool on, void (OptionManager::*handler)(bool)) {
            engine::Toggle& made = scene.CreateObject(name, &panel.transform()).AddComponent<engine::Toggle>();
            // The authored state is set silently and before the listener is added, so building the
            // scene runs no handler and plays no click.
            made.SetIsOnWithoutNotify(on);
            made.onValueChanged.AddListener([&options, handler](bool value) { (options.*handler)(value); });
            return &made;
        };
        options.PowerSaveToggle = toggle("PowerSave", authored.powerSave, &OptionManager::OnPowerModeChanged);
        options.BGMToggle = toggle("Music", authored.music, &OptionManager::OnBGMToggleChanged);
        options.FXToggle = toggle("Effects", authored.effects, &OptionManager::OnFXToggleChanged);
        return options;
    }

    int RenderInterval() { return engine.renderInterval(); }
};

TEST_F(OptionManagerTest, FirstStartHasEverythingOnAndNormalDrawing) {
    SoundManager& sound = CreateSoundManager();
    // Other values are put in first, so that the 1 and 60 checked below must come from the
    // options' start.
    engine.SetRenderInterval(3);
    engine.SetTargetFrameRate(30);
    const OptionManager& options = CreateOptions();
    EXPECT_EQ(RenderInterval(), 1);
    EXPECT_EQ(engine.targetFrameRate(), 60);
    EXPECT_FALSE(options.PowerSaveToggle->isOn());
    EXPECT_TRUE(options.BGMToggle->isOn());
    EXPECT_TRUE(options.FXToggle->isOn());
    for (const char* key : {"POWER_SAVE", "BGM_MUTED", "FX_MUTED"}) EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_EQ(EffectsPlaying(sound), 0) << "no handler ran";
}

TEST_F(OptionManagerTest, StoredValuesSetTheTogglesAndRunTheirHandlersWhenTheyDiffer) {
    // Both values disagree with the authored toggles (power saving off, music on), so two handlers
    // run; effects has no stored key and stays on without a click.
    Store().SetInt("POWER_SAVE", 1);
    Store().SetInt("BGM_MUTED", 1);
    SoundManager& sound = CreateSoundManager();
    const OptionManager& options = CreateOptions();
    EXPECT_EQ(RenderInterval(), 4);
    EXPECT_TRUE(options.PowerSaveToggle->isOn());
    EXPECT_FALSE(options.BGMToggle->isOn());
    EXPECT_TRUE(options.FXToggle->isOn());
    EXPECT_EQ(Store().GetInt("POWER_SAVE"), 1);
    EXPECT_EQ(Store().GetInt("BGM_MUTED"), 1);
    EXPECT_EQ(EffectsPlaying(sound), 2) << "a click for each toggle that changed";
    EXPECT_FALSE(MusicPlaying(sound));
}

TEST_F(OptionManagerTest, StoredPowerSaveWithTheToggleAlreadyOnRunsNoHandler) {
    Store().SetInt("POWER_SAVE", 1);
    SoundManager& sound = CreateSoundManager();
    // The toggle already agrees with the store and sends no change, so an interval of 4 shows that
    // the start applies it without the handler.
    CreateOptions({.powerSave = true});
    EXPECT_EQ(RenderInterval(), 4);
    EXPECT_EQ(EffectsPlaying(sound), 0);
}

TEST_F(OptionManagerTest, PowerSaveSwitchSetsTheRenderIntervalAndStoresIt) {
    CreateSoundManager();
    OptionManager& options = CreateOptions();
    options.OpenOptionPanel();
    options.PowerSaveToggle->Press();
    EXPECT_EQ(RenderInterval(), 4);
    EXPECT_EQ(Store().GetInt("POWER_SAVE"), 1);
    EXPECT_EQ(engine.targetFrameRate(), 60) << "the logic keeps its rate";
    options.PowerSaveToggle->Press();
    EXPECT_EQ(RenderInterval(), 1);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store().GetInt("POWER_SAVE", -1), 0);
}

TEST_F(OptionManagerTest, MusicSwitchStopsAndRestartsTheMusicAtOnce) {
    SoundManager& sound = CreateSoundManager();
    OptionManager& options = CreateOptions();
    options.OpenOptionPanel();
    sound.PlayBGM();
    options.BGMToggle->Press();
    EXPECT_FALSE(MusicPlaying(sound));
    EXPECT_TRUE(sound.IsBGMMuted());
    EXPECT_EQ(Store().GetInt("BGM_MUTED"), 1);
    // No new PlayBGM call follows: the music asked for before the mute has to come back by itself.
    options.BGMToggle->Press();
    EXPECT_TRUE(MusicPlaying(sound));
    EXPECT_EQ(Store().GetInt("BGM_MUTED", -1), 0);
}

TEST_F(OptionManagerTest, SwitchingEffectsOffPlaysOneLastClickAndOnPlaysNone) {
    SoundManager& sound = CreateSoundManager();
    OptionManager& options = CreateOptions();
    options.OpenOptionPanel();
    // Both counts fit a click played before the new state is applied: effects are still on when
    // switching off, and still muted when switching on.
    options.FXToggle->Press();
    EXPECT_EQ(EffectsPlaying(sound), 1);
    EXPECT_TRUE(sound.IsFXMuted());
    EXPECT_EQ(Store().GetInt("FX_MUTED"), 1);
    // Ends the first click so that the next count starts from zero.
    sound.effectSound->StopAll();
    options.FXToggle->Press();
    EXPECT_EQ(EffectsPlaying(sound), 0);
    EXPECT_FALSE(sound.IsFXMuted());
    EXPECT_EQ(Store().GetInt("FX_MUTED", -1), 0);
}

TEST_F(OptionManagerTest, PanelOpensSilentlyAndClosesWithAClick) {
    SoundManager& sound = CreateSoundManager();
    OptionManager& options = CreateOptions();
    options.OpenOptionPanel();
    EXPECT_TRUE(options.OptionPanel->activeSelf());
    EXPECT_EQ(EffectsPlaying(sound), 0);
    options.CloseOptionPanel();
    EXPECT_FALSE(options.OptionPanel->activeSelf());
    EXPECT_EQ(EffectsPlaying(sound), 1);
}

}  // namespace
