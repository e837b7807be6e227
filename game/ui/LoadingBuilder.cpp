/*
 * Assembles the loading overlay under a canvas and wires it into its manager. The manager sits on
 * a root that stays active, and the backdrop with the spinner is a child that can be switched off
 * on its own.
 */
#include "game/ui/LoadingBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/UiArt.h"

namespace game {

using engine::Theme;

LoadingManager& LoadingBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = Theme::Element(canvas, "LoadingManager");
    Theme::RectOf(root).Stretch();
    auto& loading = root.AddComponent<LoadingManager>();

    // Blocks the pointer while a cloud operation runs.
    engine::GameObject& panel = Theme::Backdrop(root, "LoadingPanel").gameObject();
    auto& picture = Theme::Element(panel, "Spinner").AddComponent<engine::Image>();
    Theme::RectOf(picture.gameObject()).Place({0.5f, 0.5f}, {112, 112});
    picture.sprite = UiArt::SpinnerRing();
    // The backdrop behind already stops the pointer, so the ring need not take part.
    picture.raycastTarget = false;

    loading.loadingPanel = &panel;
    loading.spinner = &picture.transform();
    loading.spinGapTime = 0.1f;
    // The panel starts hidden to match the manager's count of 0; the first StartLoading shows it.
    panel.SetActive(false);
    return loading;
}

}  // namespace game
