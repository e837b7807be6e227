/*
 * Fills and shows one shared dialog whose buttons are bound afresh on each Show. The short forms
 * all go through Show, passing an empty action for each button they leave out and a do-nothing
 * action for a named button the caller gave none.
 */
#include "game/ui/ConfirmationDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/SoundManager.h"

namespace game {

void ConfirmationDialog::Awake() { Instance = this; }

void ConfirmationDialog::OnDestroy() {
    // Clears the pointer only while it still names this dialog, so a later one that has taken over
    // stays reachable.
    if (Instance == this) Instance = nullptr;
}

void ConfirmationDialog::Show(const std::string& title, const std::string& message, Action ok, Action cancel,
                              Action yes, Action no) {
    if (titleText) titleText->SetText(title);
    if (messageText) messageText->SetText(message);
    // Every button drops the handlers of an earlier Show before any is bound anew.
    for (engine::Button* button : {okButton, cancelButton, yesButton, noButton}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    Bind(okButton, std::move(ok));
    Bind(cancelButton, std::move(cancel));
    Bind(yesButton, std::move(yes));
    Bind(noButton, std::move(no));
    if (confirmationDialogPanel) confirmationDialogPanel->SetActive(true);
}

void ConfirmationDialog::Bind(engine::Button* button, Action action) {
    if (!button) return;
    // The action decides visibility both ways, so a button hidden by an earlier Show comes back
    // when it has an action again.
    button->gameObject().SetActive(static_cast<bool>(action));
    if (!action) return;
    // Shared ownership means copies of the listener all run the same action, with one set of
    // captured state.
    auto held = std::make_shared<Action>(std::move(action));
    button->onClick.AddListener([this, held] {
        if (SoundManager::Instance) SoundManager::Instance->PlayUIClickSound();
        (*held)();
        Hide();
    });
}

void ConfirmationDialog::ShowOk(const std::string& title, const std::string& message, Action ok) {
    Show(title, message, ok ? std::move(ok) : DoNothing, {}, {}, {});
}

void ConfirmationDialog::ShowOkCancel(const std::string& title, const std::string& message, Action ok,
                                      Action cancel) {
    Show(title, message, ok ? std::move(ok) : DoNothing, cancel ? std::move(cancel) : DoNothing, {}, {});
}

void ConfirmationDialog::ShowYesNo(const std::string& title, const std::string& message, Action yes, Action no) {
    Show(title, message, {}, {}, yes ? std::move(yes) : DoNothing, no ? std::move(no) : DoNothing);
}

void ConfirmationDialog::ShowYesNoCancel(const std::string& title, const std::string& message, Action yes,
                                         Action no, Action cancel) {
    // Show takes its actions in the order OK, Cancel, Yes, No, which differs from this method's
    // own order.
    Show(title, message, {}, cancel ? std::move(cancel) : DoNothing, yes ? std::move(yes) : DoNothing,
         no ? std::move(no) : DoNothing);
}

void ConfirmationDialog::Hide() {
    if (confirmationDialogPanel) confirmationDialogPanel->SetActive(false);
}

bool ConfirmationDialog::IsShown() const {
    return confirmationDialogPanel && confirmationDialogPanel->activeSelf();
}

}  // namespace game
