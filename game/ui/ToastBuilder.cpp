#include "game/ui/ToastBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ToastManager.h"
#include "game/ui/UiWidgets.h"

namespace game {

ToastManager& ToastBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = UiWidgets::Element(canvas, "ToastManager");
    UiWidgets::RectOf(root).Stretch();
    auto& toast = root.AddComponent<ToastManager>();

    // A band across the screen that lets the pointer through: a toast never stops play.
    engine::Image& band = UiWidgets::Panel(root, "ToastPanel", UiWidgets::BAR);
    band.raycastTarget = false;
    UiWidgets::RectOf(band.gameObject()).Place({0.5f, 0.32f}, {660, 96});

    engine::Label& text = UiWidgets::Text(band.gameObject(), "ToastText", "", 30);
    text.bestFit = true;
    text.outlineWidth = 2;
    UiWidgets::RectOf(text.gameObject()).Place({0.5f, 0.5f}, {620, 84});

    toast.toastPanel = &band.gameObject();
    toast.toastText = &text;
    band.gameObject().SetActive(false);
    return toast;
}

}  // namespace game
