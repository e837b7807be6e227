/*
 * Polls the back key each frame and turns a press into closing a window, a warning or quitting.
 * confirmCount carries the state from one press to the next: OnBackKey raises it, and a routine
 * started by the same press clears it after releaseTime. The scene name decides whether the press
 * also saves.
 */
#include "game/title/AndroidEscapeManager.h"

#include "engine/app/BackKey.h"
#include "engine/core/Engine.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/ui/BackClosable.h"
#include "game/ui/ToastManager.h"

namespace game {

void AndroidEscapeManager::Awake() { Instance = this; }

void AndroidEscapeManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AndroidEscapeManager::Update() {
    if (engine::BackKey::WasPressedThisFrame()) OnBackKey();
}

void AndroidEscapeManager::OnBackKey() {
    // Something open takes the press; a press that closed something never counts toward quitting.
    if (BackClosable::CloseTopmost()) {
        ResetConfirmCount();
        return;
    }
    engine::Engine& engine = engine::Engine::Instance();
    // Saving comes before the count is checked, so the press that quits has already asked for the
    // save.
    if (engine.activeSceneName() == MAIN_SCENE) CloudManager::SaveToLocal();
    ++confirmCount;
    if (confirmCount == 2) {
        engine.Quit();
    } else if (ToastManager::Instance && LanguageManager::Instance) {
        ToastManager::Instance->ShowToast(
            LanguageManager::Instance->ChoiceKoEn("한번 더 누르면 종료합니다.", "One more touch to Quit."), TOAST_SECONDS);
    }
    // Every press has its own reset.
    StartRoutine(ResetConfirmCountLater());
}

engine::Routine AndroidEscapeManager::ResetConfirmCountLater() {
    co_await engine::WaitForSeconds(releaseTime);
    ResetConfirmCount();
}

}  // namespace game
