/*
 * Checks that a child's world position follows its parent's scale, rotation and position, and
 * stays put when the parent changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using namespace engine;

TEST(TransformTest, WorldPositionFollowsParentsAndSurvivesReparenting) {
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalRotationZ(90);
    auto& child = scene.CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0});
    // (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved to (10, 2).
    const Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);

    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 10, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 2, 1e-5);
    // The world position is kept, so the local one returns to (1, 0).
    child.transform().SetParent(&parent.transform());
    EXPECT_NEAR(child.transform().localPosition().x, 1, 1e-5);
    EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-5);
    EXPECT_EQ(scene.Find("parent/child"), &child);
}
