/*
 * Compares the store's state on each update with what the player was last told, and shows a toast
 * only when the two differ.
 */
#include "game/save/SaveStatusNotice.h"

#include "engine/store/StoreSystem.h"
#include "game/locale/LanguageManager.h"
#include "game/ui/ToastManager.h"

namespace game {

void SaveStatusNotice::Update() {
    // Leaving before told_ changes keeps the news pending until it can be shown.
    if (!engine::StoreSystem::HasStore() || !ToastManager::Instance || !LanguageManager::Instance) return;
    const bool failing = engine::StoreSystem::Store().SavingFails();
    if (failing == told_) return;
    told_ = failing;
    const LanguageManager& language = *LanguageManager::Instance;
    ToastManager::Instance->ShowToast(
        failing ? language.ChoiceKoEn("진행 상황이 저장되지 않습니다 (저장 공간 확인)",
                                       "Progress is not being saved (check storage space)")
                : language.ChoiceKoEn("진행 상황이 다시 저장됩니다", "Progress is being saved again"),
        TOAST_SECONDS);
}

}  // namespace game
