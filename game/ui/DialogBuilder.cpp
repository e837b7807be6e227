#include "game/ui/DialogBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ButtonRowLayout.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/UiWidgets.h"

namespace game {

ConfirmationDialog& DialogBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = UiWidgets::Element(canvas, "ConfirmationDialog");
    UiWidgets::RectOf(root).Stretch();
    auto& dialog = root.AddComponent<ConfirmationDialog>();

    engine::GameObject& panel = UiWidgets::Backdrop(root, "Panel").gameObject();
    engine::GameObject& window = UiWidgets::Panel(panel, "Window", UiWidgets::WINDOW).gameObject();
    UiWidgets::RectOf(window).Place({0.5f, 0.5f}, {620, 500});

    engine::Label& title = UiWidgets::Text(window, "Title", "", 40);
    title.bold = true;
    title.bestFit = true;
    title.wrap = false;
    engine::RectTransform& titleRect = UiWidgets::RectOf(title.gameObject());
    titleRect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    titleRect.sizeDelta = {-40, 72};
    titleRect.anchoredPosition = {0, -24};

    engine::Label& message = UiWidgets::Text(window, "Message", "", 30);
    message.bestFit = true;
    message.lineSpacing = 1.15f;
    UiWidgets::RectOf(message.gameObject()).Stretch(36, 140, 36, 110);

    engine::GameObject& row = UiWidgets::Element(window, "Buttons");
    UiWidgets::RectOf(row).Place({0.5f, 0}, {572, 88}, {0, 32});
    auto& layout = row.AddComponent<ButtonRowLayout>();
    layout.spacing = 14;

    dialog.confirmationDialogPanel = &panel;
    dialog.titleText = &title;
    dialog.messageText = &message;
    // Left to right: the answers first, Cancel last (OK/Cancel, Yes/No, Yes/No/Cancel).
    dialog.okButton = &UiWidgets::Button(row, "OK", "확인", "OK", UiWidgets::ACCEPT);
    dialog.yesButton = &UiWidgets::Button(row, "Yes", "예", "Yes", UiWidgets::ACCEPT);
    dialog.noButton = &UiWidgets::Button(row, "No", "아니오", "No", UiWidgets::DECLINE);
    dialog.cancelButton = &UiWidgets::Button(row, "Cancel", "취소", "Cancel", UiWidgets::NEUTRAL);
    panel.SetActive(false);
    return dialog;
}

}  // namespace game
