#pragma once
// The orthographic camera that shows the world: its view is centred on its
// object's world position (rotation and scale are ignored). The main camera is
// the one enabled most recently; drawing and pointer input see the world
// through it, or through the default view at the origin when there is none.
#include <vector>

#include "engine/camera/OrthographicView.h"
#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = OrthographicView::DEFAULT_ORTHOGRAPHIC_SIZE;  // half the visible height, world units

    static Camera* Main();
    // The main camera's view, or the default view when no camera is enabled.
    static OrthographicView MainView();

    OrthographicView View() const;
    // Reference screen pixels (origin top-left, y down) and world units.
    Vector2 WorldToScreen(Vector3 world) const { return View().WorldToScreen(world); }
    Vector3 ScreenToWorld(Vector2 screen) const { return View().ScreenToWorld(screen); }
    Vector3 ViewportToWorld(Vector2 viewport) const { return View().ViewportToWorld(viewport); }
    Vector2 WorldToViewport(Vector3 world) const { return View().WorldToViewport(world); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Camera*> enabled_;  // oldest first
};

}  // namespace engine
