/*
 * Places box areas in a scene and asks Physics2D which of them contain a point. Areas need no
 * registration here: creating, enabling, moving or destroying them is enough to change the
 * answers. Several hits come back in front-to-back order, and the single-hit query gives the first
 * of that list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"

using namespace engine;

namespace {

class Physics2DTest : public testing::Test {
protected:
    BoxCollider2D& Area(Vector3 position, Vector2 size, int sortingOrder = 0) {
        auto& collider = engine.scene().CreateObject("area").AddComponent<BoxCollider2D>();
        collider.transform().SetPosition(position);
        collider.size = size;
        collider.sortingOrder = sortingOrder;
        return collider;
    }
    Engine engine;
};

TEST_F(Physics2DTest, FindsEveryEnabledAreaTopmostFirst) {
    BoxCollider2D& low = Area({0, 0, 0}, {2, 2});
    // Same order as `low` but created later, so it comes before it in the result.
    BoxCollider2D& later = Area({0.5f, 0, 0}, {2, 2});
    BoxCollider2D& front = Area({-0.5f, 0, 0}, {2, 2}, 5);
    // Order 9 would put this area and the next one first if being disabled or inactive did not
    // exclude them.
    BoxCollider2D& disabled = Area({0, 0, 0}, {2, 2}, 9);
    BoxCollider2D& inactive = Area({0, 0, 0}, {2, 2}, 9);
    Area({5, 0, 0}, {2, 2});  // elsewhere
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<BoxCollider2D*>{&front, &later, &low}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &front);
    // `later` spans x −0.5 to 1.5, while `low` ends at 1 and `front` at 0.5.
    EXPECT_EQ(Physics2D::OverlapPointAll({1.4f, 0}), (std::vector<BoxCollider2D*>{&later}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({3, 3}).empty());
    disabled.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &disabled);
}

TEST_F(Physics2DTest, AreaFollowsOffsetAndLossyScaleAndLeavesWhenDestroyed) {
    auto& parent = engine.scene().CreateObject("parent");
    // The negative scale turns the offset round, but the size must stay positive.
    parent.transform().SetLocalScale({2, -3, 1});
    auto& child = engine.scene().CreateObject("child", &parent.transform());
    auto& collider = child.AddComponent<BoxCollider2D>();
    child.transform().SetPosition({1, 1, 0});
    collider.size = {1, 1};
    collider.offset = {0.5f, 0.5f};
    // Centre (1 + 0.5 × 2, 1 + 0.5 × −3), size (2, 3).
    const Rect bounds = collider.WorldBounds();
    // From centre (2, −0.5), half the size leads to the lowest corner: 2 − 1 = 1 and −0.5 − 1.5 =
    // −2.
    EXPECT_FLOAT_EQ(bounds.x, 1);
    EXPECT_FLOAT_EQ(bounds.y, -2);
    EXPECT_FLOAT_EQ(bounds.width, 2);
    EXPECT_FLOAT_EQ(bounds.height, 3);
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, -1.9f}), &collider);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}), nullptr);
    parent.Destroy();
    // Gives the destruction a frame to take effect. The child and its area go with the parent.
    engine.RunFrames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({2, -0.5f}), nullptr);
}

}  // namespace
