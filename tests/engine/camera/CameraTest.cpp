/*
 * Checks how the camera converts between world units, screen pixels and viewport fractions, and
 * which camera counts as the main one. The expected numbers follow from a 720 by 1280 reference
 * screen whose centre, (360, 640), shows the camera's position. Each test starts with a fresh
 * engine holding one enabled camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CameraTest : public testing::Test {
protected:
    Engine engine;
    // Must stay below engine: members are initialised in order, and this one builds its object in
    // the engine's scene.
    Camera& camera = engine.scene().CreateObject("Main Camera").AddComponent<Camera>();
};

TEST_F(CameraTest, HundredReferencePixelsMakeOneWorldUnit) {
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_FLOAT_EQ(camera.View().PixelsPerUnit(), 100);
    ExpectNear(camera.WorldToScreen({0, 0, 0}), {360, 640});
    ExpectNear(camera.WorldToScreen({1, 2, 5}), {460, 440});  // world y up is screen y down; z is ignored
    ExpectNear(camera.ScreenToWorld({0, 0}), {-3.6f, 6.4f, 0});
    ExpectNear(camera.ScreenToWorld({720, 1280}), {3.6f, -6.4f, 0});
    // Viewport (0, 0) is the bottom left corner, while screen (0, 0) is the top left, so y changes
    // sign between the two.
    ExpectNear(camera.ViewportToWorld({0, 0}), {-3.6f, -6.4f, 0});
    ExpectNear(camera.ViewportToWorld({1, 1}), {3.6f, 6.4f, 0});
}

TEST_F(CameraTest, FollowsItsTransformAndSizeAndRoundTrips) {
    camera.transform().SetPosition({10, -4, -10});
    camera.orthographicSize = 3.2f;  // zoomed in twice
    ExpectNear(camera.ScreenToWorld({360, 640}), {10, -4, 0});
    // The size is half the visible height: 1280 / (2 * 3.2) = 200 pixels a unit, so one unit right
    // of the camera is 360 + 200 = 560.
    ExpectNear(camera.WorldToScreen({11, -4, 0}), {560, 640});
    for (Vector3 world : {Vector3{12.5f, -1, 0}, Vector3{7, -9.25f, 0}, Vector3{10, -4, 0}}) {
        ExpectNear(camera.ScreenToWorld(camera.WorldToScreen(world)), world);
        ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(world)), world);
    }
}

TEST_F(CameraTest, MainIsTheLatestEnabledCameraAndFallsBackToTheDefaultView) {
    auto& second = engine.scene().CreateObject("Second").AddComponent<Camera>();
    second.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(Camera::Main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    ExpectNear(Camera::MainView().ScreenToWorld({460, 640}), {1, 0, 0});  // the default view at the origin
    second.gameObject().SetActive(true);
    second.gameObject().Destroy();
    // The first camera is still disabled, so no candidate is left. Running a frame first keeps the
    // check from relying on Destroy taking effect at once.
    engine.RunFrames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
