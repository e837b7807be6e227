#include "game/ui/LoadingBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiWidgets.h"

namespace game {

LoadingManager& LoadingBuilder::Build(engine::GameObject& canvas) {
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = UiWidgets::Element(canvas, "LoadingManager");
    UiWidgets::RectOf(root).Stretch();
    auto& loading = root.AddComponent<LoadingManager>();

    // Blocks the pointer while a cloud operation runs.
    engine::GameObject& panel = UiWidgets::Backdrop(root, "LoadingPanel").gameObject();
    engine::GameObject& spinner = UiWidgets::Element(panel, "Spinner");
    UiWidgets::RectOf(spinner).Place({0.5f, 0.5f}, {112, 112});
    auto& picture = spinner.AddComponent<engine::Image>();
    picture.sprite = UiArt::SpinnerRing();
    picture.raycastTarget = false;

    loading.loadingPanel = &panel;
    loading.spinner = &spinner.transform();
    loading.spinGapTime = 0.1f;
    panel.SetActive(false);
    return loading;
}

}  // namespace game
