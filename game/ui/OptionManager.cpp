/*
 * Carries the option switches through to the engine, the sound manager and the shop manager. At
 * start Awake reads the stored values and sets the toggles; after that each toggle's handler
 * applies a change and has it stored. The handlers hang on the toggles, so changing a toggle with
 * SetIsOn runs its handler, while SetIsOnWithoutNotify does not.
 */
#include "game/ui/OptionManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/Toggle.h"
#include "game/economy/ShopManager.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

void PlayClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
}

}  // namespace

// The renderer never waits for vertical sync, so the frame rate alone sets the pace.
void OptionManager::Awake() {
    engine::Engine::Instance().SetTargetFrameRate(TARGET_FRAME_RATE);

    if (engine::StoreSystem::Store().GetInt(POWER_SAVE_KEY, 0) == 1) {
        // Applied directly, so the mode holds even when no toggle is set.
        PowerSaveMode();
        if (PowerSaveToggle) PowerSaveToggle->SetIsOn(true);
    } else {
        PowerNormalMode();
    }
    const SoundManager* sound = SoundManager::Instance;
    // Without a sound manager both sound switches show on.
    if (BGMToggle) BGMToggle->SetIsOn(!(sound && sound->IsBGMMuted()));
    if (FXToggle) FXToggle->SetIsOn(!(sound && sound->IsFXMuted()));
    // Set without notice, so start-up neither clicks nor stores the value again.
    if (AskBeforeBuyingToggle) AskBeforeBuyingToggle->SetIsOnWithoutNotify(ShopManager::AskBeforeBuying());
}

void OptionManager::OpenOptionPanel() {
    if (OptionPanel) OptionPanel->SetActive(true);
}

void OptionManager::CloseOptionPanel() {
    PlayClick();
    if (OptionPanel) OptionPanel->SetActive(false);
}

void OptionManager::OnPowerModeChanged(bool /*value*/) {
    PlayClick();
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    // The toggle decides, not the argument; a missing toggle counts as off.
    if (PowerSaveToggle && PowerSaveToggle->isOn()) {
        PowerSaveMode();
        store.SetInt(POWER_SAVE_KEY, 1);
    } else {
        PowerNormalMode();
        store.SetInt(POWER_SAVE_KEY, 0);
    }
    store.Save();
}

void OptionManager::OnBGMToggleChanged(bool /*value*/) {
    PlayClick();
    if (SoundManager* sound = SoundManager::Instance) {
        if (BGMToggle && BGMToggle->isOn()) {
            // The mute is lifted before the music starts, and in the other branch set only after
            // it has been stopped.
            sound->SetBGMMuted(false);
            sound->PlayBGM();
        } else {
            sound->StopBGM();
            sound->SetBGMMuted(true);
        }
    }
    engine::StoreSystem::Store().Save();
}

void OptionManager::OnFXToggleChanged(bool /*value*/) {
    PlayClick();
    if (SoundManager::Instance) SoundManager::Instance->SetFXMuted(!(FXToggle && FXToggle->isOn()));
    engine::StoreSystem::Store().Save();
}

void OptionManager::OnAskBeforeBuyingChanged(bool value) {
    PlayClick();
    ShopManager::SetAskBeforeBuying(value);
}

// At 60 frames per second an interval of 4 draws 15 times a second.
void OptionManager::PowerSaveMode() { engine::Engine::Instance().SetRenderInterval(POWER_SAVE_RENDER_INTERVAL); }

void OptionManager::PowerNormalMode() { engine::Engine::Instance().SetRenderInterval(1); }

}  // namespace game
