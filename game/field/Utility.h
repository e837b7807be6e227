#pragma once
// Geometry helpers of the field: random jitter of a point, the world bounds of
// an interface rectangle, and the canvas point of a world position.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class Utility {
public:
    // v plus an independent uniform number in [-noiseRadius, noiseRadius] on each axis, drawn x, y, z.
    static engine::Vector3 Vector3Noised(engine::Vector3 vector, float noiseRadius);

    // World bounds of the rectangle as the main camera sees it (world y grows upward): left and bottom
    // from its bottom-left corner, right and top from its top-right corner.
    static void RectTransformToWorldArea(const engine::RectTransform& rect, float& left, float& top, float& right,
                                         float& bottom);

    // The point of the canvas, relative to its centre in canvas units, where the camera shows the world
    // position; for interface objects anchored at the canvas centre. No camera: the default view.
    static engine::Vector2 WorldToCanvasPosition(const engine::Camera* camera, engine::Vector3 worldPosition,
                                                 const engine::RectTransform& canvasRect);
};

}  // namespace game
