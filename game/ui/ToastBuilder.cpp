#include "game/ui/ToastBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ToastManager.h"

namespace game {

using engine::Theme;

ToastManager& ToastBuilder::Build(engine::GameObject& canvas, float height) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = Theme::Element(canvas, "ToastManager");
    Theme::RectOf(root).Stretch();
    auto& toast = root.AddComponent<ToastManager>();

    // A band across the screen that lets the pointer through: a toast never stops play.
    engine::Image& band = Theme::Panel(root, "ToastPanel", true);
    band.raycastTarget = false;
    Theme::RectOf(band.gameObject()).Place({0.5f, height}, {680, 96});

    engine::Label& text = Theme::Text(band.gameObject(), "ToastText", "", Theme::TextRole::Hud);
    text.fontSize = Theme::BODY_SIZE;
    // The game's messages size their tags for a canvas half our width
    // ("<size=16>" for a monster's name); 1.5 keeps the name just under the line.
    text.markupSizeScale = 1.5f;
    text.bestFit = true;
    Theme::RectOf(text.gameObject()).Place({0.5f, 0.5f}, {632, 84});

    toast.bandHeight = height;
    toast.higherBandHeight = height;
    toast.toastPanel = &band.gameObject();
    toast.toastText = &text;
    band.gameObject().SetActive(false);
    return toast;
}

}  // namespace game
