/*
 * Builds the confirmation dialog's object tree, hidden, and hands its parts to the
 * ConfirmationDialog component on the root. The window holds a title, a dark well with the message
 * and a row of all four buttons; which of them appear is settled later by each Show. Back is
 * routed to one of the buttons on display.
 */
#include "game/ui/DialogBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BackClosable.h"
#include "game/ui/ButtonRowLayout.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/LocaleWidgets.h"

namespace game {

using engine::Theme;

namespace {

constexpr engine::Color MESSAGE_WELL = engine::Color::Hex(0x2E3566);

}  // namespace

ConfirmationDialog& DialogBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = Theme::Element(canvas, "ConfirmationDialog");
    Theme::RectOf(root).Stretch();
    auto& dialog = root.AddComponent<ConfirmationDialog>();

    engine::GameObject& panel = Theme::Backdrop(root, "Panel").gameObject();
    engine::GameObject& window = Theme::Panel(panel, "Window").gameObject();
    Theme::RectOf(window).Place({0.5f, 0.5f}, {640, 520});

    engine::Label& title = Theme::Text(window, "Title", "", Theme::TextRole::Heading);
    title.bestFit = true;
    // A long title shrinks to fit its one line and cannot wrap down into the message.
    title.wrap = false;
    engine::RectTransform& titleRect = Theme::RectOf(title.gameObject());
    titleRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    titleRect.sizeDelta = {-60, 72};
    titleRect.anchoredPosition = {0, -30};

    // The callers' messages colour words red and yellow (prices, warnings), which only read on a dark
    // ground: the message sits in a dark well of the cream window.
    engine::Image& well = Theme::Box(window, "MessageWell", MESSAGE_WELL);
    well.raycastTarget = false;
    // In the 640×520 window this leaves 580×258. The title ends 30 + 72 = 102 below the top edge,
    // 10 above the well, so moving either means checking the other.
    Theme::RectOf(well.gameObject()).Stretch(30, 150, 30, 112);
    engine::Label& message = Theme::Text(well.gameObject(), "Message", "", Theme::TextRole::Body);
    message.color = Theme::TEXT_LIGHT;
    message.bestFit = true;
    message.lineSpacing = 1.15f;
    Theme::RectOf(message.gameObject()).Stretch(20, 14, 20, 14);

    engine::GameObject& row = Theme::Element(window, "Buttons");
    // Centred 36 above the bottom edge, with (640 - 572) / 2 = 34 free on each side.
    Theme::RectOf(row).Place({0.5f, 0}, {572, Theme::BUTTON.y}, {0, 36});
    auto& layout = row.AddComponent<ButtonRowLayout>();
    layout.spacing = Theme::SPACING;

    // Only the panel below the root is switched on and off, so the component's own object stays
    // active while the dialog is hidden.
    dialog.confirmationDialogPanel = &panel;
    dialog.titleText = &title;
    dialog.messageText = &message;
    // Left to right: the answers first, Cancel last (OK/Cancel, Yes/No, Yes/No/Cancel).
    dialog.okButton = &LocaleWidgets::Button(row, "OK", "확인", "OK", Theme::ButtonStyle::Primary);
    dialog.yesButton = &LocaleWidgets::Button(row, "Yes", "예", "Yes", Theme::ButtonStyle::Primary);
    dialog.noButton = &LocaleWidgets::Button(row, "No", "아니오", "No", Theme::ButtonStyle::Danger);
    dialog.cancelButton = &LocaleWidgets::Button(row, "Cancel", "취소", "Cancel", Theme::ButtonStyle::Neutral);
    // Back answers as the gentlest button shown: Cancel, else No, else the lone OK.
    panel.AddComponent<BackClosable>([&dialog] {
        // Yes is left out, so Back cannot agree by accident: a Yes/No dialog answers No. Buttons
        // hidden by Show are passed over as inactive.
        for (engine::Button* answer : {dialog.cancelButton, dialog.noButton, dialog.okButton}) {
            if (answer->isActiveAndEnabled()) {
                // Goes through the button itself, so Back runs the same listener as a press:
                // sound, action, then hiding.
                answer->Click();
                return true;
            }
        }
        // Reached when none of the three is shown, as in a dialog with Yes alone; Back is then
        // reported as not handled.
        return false;
    });
    panel.SetActive(false);
    return dialog;
}

}  // namespace game
