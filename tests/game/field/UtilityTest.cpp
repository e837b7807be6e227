/*
 * Checks two kinds of helper: random noise added to a vector, and conversions between canvas
 * rectangles, world areas and canvas points. The noise test replays a seed to compare exact
 * values. The mapping test builds a bare engine with one stretched canvas and relies on its main
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/field/Utility.h"

namespace game {
namespace {

TEST(UtilityTest, NoiseIsDrawnPerAxisInOrderWithinTheRadius) {
    // Draws the three values by hand and then sets the same seed again. The results match only if
    // the helper also draws x, y and z in this order and draws nothing else.
    engine::Random::InitState(11);
    const float x = engine::Random::Range(-0.5f, 0.5f);
    const float y = engine::Random::Range(-0.5f, 0.5f);
    const float z = engine::Random::Range(-0.5f, 0.5f);
    engine::Random::InitState(11);
    EXPECT_EQ(Utility::Vector3Noised({1, 2, 3}, 0.5f), engine::Vector3(1 + x, 2 + y, 3 + z));
    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 noised = Utility::Vector3Noised({0, 0, 0}, 0.2f);
        EXPECT_LE(std::abs(noised.x), 0.2f);
        EXPECT_LE(std::abs(noised.y), 0.2f);
        EXPECT_LE(std::abs(noised.z), 0.2f);
    }
}

TEST(UtilityTest, RectanglesAndCanvasPointsMapThroughTheCamera) {
    engine::Engine engine;
    engine::GameObject& canvas = engine.scene().CreateObject("Canvas");
    auto& canvasRect = canvas.AddComponent<engine::RectTransform>();
    canvasRect.Stretch();
    engine::GameObject& area = engine.scene().CreateObject("Area", &canvas.transform());
    auto& rect = area.AddComponent<engine::RectTransform>();
    // With anchors and pivot at the top left, anchoredPosition is the rectangle's own top left
    // corner, measured from that of the canvas.
    rect.SetAnchors({0, 1}, {0, 1}, {0, 1});
    rect.sizeDelta = {200, 100};
    rect.anchoredPosition = {160, -340};  // screen x 160..360, y 340..440

    float left = 0, top = 0, right = 0, bottom = 0;
    Utility::RectTransformToWorldArea(rect, left, top, right, bottom);
    // The screen centre (360, 640) is the world origin and 100 pixels make a unit: left is (160 -
    // 360) / 100 = -2 and top is (640 - 340) / 100 = 3.
    EXPECT_NEAR(left, -2.0f, 1e-4);
    EXPECT_NEAR(right, 0.0f, 1e-4);
    EXPECT_NEAR(top, 3.0f, 1e-4);
    EXPECT_NEAR(bottom, 2.0f, 1e-4);

    const engine::Camera* camera = engine::Camera::Main();
    // Canvas points count from the centre with y upwards, so the world origin gives (0, 0).
    EXPECT_EQ(Utility::WorldToCanvasPosition(camera, {0, 0, 0}, canvasRect), engine::Vector2(0, 0));
    const engine::Vector2 corner = Utility::WorldToCanvasPosition(camera, {-3.6f, -6.4f, 0}, canvasRect);
    EXPECT_NEAR(corner.x, -360, 1e-3);
    EXPECT_NEAR(corner.y, -640, 1e-3);
    const engine::Vector2 point = Utility::WorldToCanvasPosition(camera, {1, 2, 0}, canvasRect);
    EXPECT_NEAR(point.x, 100, 1e-3);
    EXPECT_NEAR(point.y, 200, 1e-3);
}

}  // namespace
}  // namespace game
