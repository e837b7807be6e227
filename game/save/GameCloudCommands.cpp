// Game: the main scene's save-to-cloud command and the game services' two screens, kept with the
// storage they use. Callbacks look the managers up again: the scene may have ended meanwhile.
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToastManager.h"

namespace game {

namespace {

constexpr float CLOUD_SAVE_TOAST_SECONDS = 2.0f;

void PlayClick() {
    if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
}

void SetCloudSaveButtonInteractable(bool interactable) {
    if (Game::Instance && Game::Instance->CloudSaveButton) Game::Instance->CloudSaveButton->interactable = interactable;
}

void OnCloudSaved(bool saved) {
    // The button and the loading display are restored before the return below, so they recover
    // even when no toast can be shown.
    SetCloudSaveButtonInteractable(true);
    if (LoadingManager::Instance) LoadingManager::Instance->StopLoading();
    if (!ToastManager::Instance || !LanguageManager::Instance) return;
    const LanguageManager& language = *LanguageManager::Instance;
    ToastManager::Instance->ShowToast(saved ? language.ChoiceKoEn("Cloud 저장 완료", "Cloud Saved")
                                            : language.ChoiceKoEn("Cloud 저장 오류 발생", "Error on Cloud Save"),
                                      CLOUD_SAVE_TOAST_SECONDS);
}

// The button is disabled and loading started before the request, because SaveToCloud may answer at
// once, as it does when signed out. In the reverse order OnCloudSaved would run first and leave
// the button disabled and the loading display on.
void SaveNow() {
    PlayClick();
    SetCloudSaveButtonInteractable(false);
    if (LoadingManager::Instance) LoadingManager::Instance->StartLoading();
    CloudManager::SaveToCloud(OnCloudSaved);
}

}  // namespace

void Game::SaveGameToCloud() {
    PlayClick();
    CloudManager::SignIn([](bool signedIn) {
        // A failed sign-in ends the command without a dialog or toast.
        if (!signedIn || !ConfirmationDialog::Instance || !LanguageManager::Instance) return;
        const LanguageManager& language = *LanguageManager::Instance;
        // SaveNow is handed over and not called here, so the game is copied when the save begins,
        // not when the question is asked.
        ConfirmationDialog::Instance->ShowOkCancel(
            language.ChoiceKoEn("Cloud 저장", "Cloud Save"),
            language.ChoiceKoEn("현재 게임을 Cloud에 저장하시겠습니까?", "Would you save Current Game to Cloud?"), SaveNow);
    });
}

// The screen opens only after CloudManager has signed the player in.
void Game::ShowLeaderboards() { CloudManager::ShowLeaderboards(); }

void Game::ShowAchievements() { CloudManager::ShowAchievements(); }

}  // namespace game
