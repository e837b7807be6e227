/*
 * Converts between screen, world and canvas coordinates and scatters points at random. It keeps no
 * state: each conversion fetches the view anew, so a result fits the camera only as it was at that
 * call.
 */
#include "game/field/Utility.h"

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vector3 Utility::Vector3Noised(engine::Vector3 vector, float noiseRadius) {
    // Separate statements fix the order of the draws. The offsets fill a cube, so a point can move
    // farther than noiseRadius along a diagonal.
    const float x = engine::Random::Range(-noiseRadius, noiseRadius);
    const float y = engine::Random::Range(-noiseRadius, noiseRadius);
    const float z = engine::Random::Range(-noiseRadius, noiseRadius);
    return {vector.x + x, vector.y + y, vector.z + z};
}

void Utility::RectTransformToWorldArea(const engine::RectTransform& rect, float& left, float& top, float& right,
                                       float& bottom) {
    const engine::OrthographicView view = engine::Camera::MainView();
    const auto corners = rect.ScreenCorners();  // bottom-left, top-left, top-right, bottom-right
    const engine::Vector3 bottomLeft = view.ScreenToWorld(corners[0]);
    const engine::Vector3 topRight = view.ScreenToWorld(corners[2]);
    left = bottomLeft.x;
    bottom = bottomLeft.y;
    right = topRight.x;
    top = topRight.y;
}

engine::Vector2 Utility::WorldToCanvasPosition(const engine::Camera* camera, engine::Vector3 worldPosition,
                                               const engine::RectTransform& canvasRect) {
    const engine::OrthographicView view = camera ? camera->View() : engine::Camera::MainView();
    const engine::Vector2 viewport = view.WorldToViewport(worldPosition);
    const engine::Vector2 size = canvasRect.Size();
    // Subtracting half the size moves the origin to the centre: a viewport x of 0.75 on a canvas
    // 800 wide gives 600 - 400 = 200.
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

}  // namespace game
