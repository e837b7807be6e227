#pragma once
// What an orthographic camera sees: a box of 2 × orthographicSize world units
// high, as wide as the reference screen's aspect allows, centred on the
// camera's position. World y grows upward, screen y downward; z is ignored
// (points come back at z = 0). Viewport coordinates run 0..1 from the
// bottom-left corner to the top-right one.
#include "engine/camera/ScreenSpace.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct OrthographicView {
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 6.4f;

    Vector3 position{};
    float orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;  // half the visible height, in world units

    constexpr float PixelsPerUnit() const { return ScreenSpace::REFERENCE_HEIGHT / (2 * orthographicSize); }

    constexpr Vector2 WorldToScreen(Vector3 world) const {
        const float ppu = PixelsPerUnit();
        return {ScreenSpace::REFERENCE_WIDTH * 0.5f + (world.x - position.x) * ppu,
                ScreenSpace::REFERENCE_HEIGHT * 0.5f - (world.y - position.y) * ppu};
    }
    constexpr Vector3 ScreenToWorld(Vector2 screen) const {
        const float ppu = PixelsPerUnit();
        return {position.x + (screen.x - ScreenSpace::REFERENCE_WIDTH * 0.5f) / ppu,
                position.y - (screen.y - ScreenSpace::REFERENCE_HEIGHT * 0.5f) / ppu, 0};
    }
    constexpr Vector3 ViewportToWorld(Vector2 viewport) const {
        return ScreenToWorld({viewport.x * ScreenSpace::REFERENCE_WIDTH, (1 - viewport.y) * ScreenSpace::REFERENCE_HEIGHT});
    }
    constexpr Vector2 WorldToViewport(Vector3 world) const {
        const Vector2 screen = WorldToScreen(world);
        return {screen.x / ScreenSpace::REFERENCE_WIDTH, 1 - screen.y / ScreenSpace::REFERENCE_HEIGHT};
    }
};

}  // namespace engine
