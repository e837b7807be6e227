#pragma once
// The modal confirmation dialog: a title, a message and up to four answer
// buttons (OK, Cancel, Yes, No), each shown only when it has an action. A
// press plays the click sound, runs its action and then hides the dialog, so
// an action must not open the dialog again.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace game {

class ConfirmationDialog : public engine::Component {
public:
    // An empty action means the button is not shown.
    using Action = std::function<void()>;

    static inline ConfirmationDialog* Instance = nullptr;

    engine::GameObject* confirmationDialogPanel = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* messageText = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;

    void Show(const std::string& title, const std::string& message, Action ok, Action cancel, Action yes, Action no);
    // The short forms always show the buttons they name; a button without an
    // action of the caller's only closes the dialog.
    void ShowOk(const std::string& title, const std::string& message, Action ok = {});
    void ShowOkCancel(const std::string& title, const std::string& message, Action ok = {}, Action cancel = {});
    void ShowYesNo(const std::string& title, const std::string& message, Action yes = {}, Action no = {});
    void ShowYesNoCancel(const std::string& title, const std::string& message, Action yes = {}, Action no = {},
                         Action cancel = {});
    void Hide();

    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void DoNothing() {}
    void Bind(engine::Button* button, Action action);
};

}  // namespace game
