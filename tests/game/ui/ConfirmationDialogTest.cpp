/*
 * Tests the confirmation dialog by itself, wired by hand to a bare panel with two labels and four
 * buttons, without the built layout. The fixture fills in the dialog's references; each test then
 * calls one of its show methods, clicks a button and looks at what is shown and which actions ran.
 * Actions made by Record write to a shared list, noting whether the dialog was still up when they
 * ran, so the order of action and hiding can be checked.
 */
#include "SoundFixture.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/ConfirmationDialog.h"

using game::ConfirmationDialog;

namespace {

class ConfirmationDialogTest : public SoundFixture {
protected:
    ConfirmationDialogTest() {
        engine::Scene& scene = engine.scene();
        engine::GameObject& panel = scene.CreateObject("Panel");
        // Hidden from the start, so a dialog found shown later was opened by a show call.
        panel.SetActive(false);
        dialog = &scene.CreateObject("Dialog").AddComponent<ConfirmationDialog>();
        dialog->confirmationDialogPanel = &panel;
        dialog->titleText = &scene.CreateObject("Title", &panel.transform()).AddComponent<engine::Label>();
        dialog->messageText = &scene.CreateObject("Message", &panel.transform()).AddComponent<engine::Label>();
        dialog->okButton = &AddButton(panel, "OK");
        dialog->cancelButton = &AddButton(panel, "Cancel");
        dialog->yesButton = &AddButton(panel, "Yes");
        dialog->noButton = &AddButton(panel, "No");
    }

    engine::Button& AddButton(engine::GameObject& panel, const char* name) {
        return engine.scene().CreateObject(name, &panel.transform()).AddComponent<engine::Button>();
    }

    // Which of OK, Cancel, Yes, No are shown, as a string such as "OC--".
    std::string ShownButtons() const {
        std::string shown;
        const char letters[] = {'O', 'C', 'Y', 'N'};
        int index = 0;
        for (engine::Button* button : {dialog->okButton, dialog->cancelButton, dialog->yesButton, dialog->noButton}) {
            // Reads the button's own active flag, which does not depend on whether the panel
            // around it is hidden.
            shown += button->gameObject().activeSelf() ? letters[index] : '-';
            ++index;
        }
        return shown;
    }

    ConfirmationDialog::Action Record(std::string name) {
        // The name is captured by value because the action runs after Record has returned.
        return [this, name] { calls.push_back(name + (dialog->IsShown() ? " while shown" : " after hide")); };
    }

    ConfirmationDialog* dialog = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ConfirmationDialogTest, ShortFormsShowExactlyTheirButtons) {
    struct Case {
        const char* form;
        std::function<void()> show;
        const char* shown;
    };
    // The short forms show their buttons even when no action is given, whereas Show hides a button
    // whose action is empty. Its actions come in the order OK, Cancel, Yes, No, so filling the
    // second and fourth gives "-C-N".
    const Case cases[] = {
        {"ShowOk", [&] { dialog->ShowOk("t", "m"); }, "O---"},
        {"ShowOkCancel", [&] { dialog->ShowOkCancel("t", "m"); }, "OC--"},
        {"ShowYesNo", [&] { dialog->ShowYesNo("t", "m"); }, "--YN"},
        {"ShowYesNoCancel", [&] { dialog->ShowYesNoCancel("t", "m"); }, "-CYN"},
        {"Show without actions", [&] { dialog->Show("t", "m", {}, {}, {}, {}); }, "----"},
        {"Show with cancel and no", [&] { dialog->Show("t", "m", {}, [] {}, {}, [] {}); }, "-C-N"},
    };
    for (const Case& c : cases) {
        // Each form starts from a hidden dialog, so being shown afterwards is its own doing.
        dialog->Hide();
        c.show();
        EXPECT_TRUE(dialog->IsShown()) << c.form;
        EXPECT_EQ(ShownButtons(), c.shown) << c.form;
    }
}

TEST_F(ConfirmationDialogTest, ShowSetsTheTextsAndAButtonWithoutActionOnlyClicksAndCloses) {
    // Made before the click, so that the click has a sound manager to play through and its one
    // effect can be counted.
    const game::SoundManager& sound = CreateSoundManager(false);
    dialog->ShowYesNo("Title", "Message");
    EXPECT_EQ(dialog->titleText->text(), "Title");
    EXPECT_EQ(dialog->messageText->text(), "Message");
    dialog->noButton->Click();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(EffectsPlaying(sound), 1);
}

TEST_F(ConfirmationDialogTest, PressRunsItsActionWhileShownThenHides) {
    dialog->ShowYesNoCancel("t", "m", Record("yes"), Record("no"), Record("cancel"));
    dialog->cancelButton->Click();
    // The text proves the order: an action run after hiding would have been recorded as "cancel
    // after hide".
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel while shown"}));
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(ConfirmationDialogTest, SecondShowReplacesTheFirstActions) {
    dialog->ShowOkCancel("first", "m", Record("first ok"), Record("first cancel"));
    // Shown over the first dialog without hiding it, and with no cancel action, so the first
    // call's actions must not linger on either button.
    dialog->ShowOkCancel("second", "m", Record("second ok"));
    EXPECT_EQ(dialog->titleText->text(), "second");
    dialog->okButton->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"second ok while shown"}));

    // A later Yes/No leaves no handler of the OK/Cancel call on the hidden buttons.
    dialog->ShowYesNo("third", "m", Record("third yes"));
    // Counting listeners reaches what a click cannot show, as these buttons are now hidden.
    EXPECT_EQ(dialog->okButton->onClick.ListenerCount(), 0);
    EXPECT_EQ(dialog->cancelButton->onClick.ListenerCount(), 0);
}

}  // namespace
