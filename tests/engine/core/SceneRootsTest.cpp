#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

using Roots = std::vector<GameObject*>;

TEST(SceneRootsTest, RootsFollowParentingInCreationOrder) {
    Scene scene;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b", &a.transform());
    auto& c = scene.CreateObject("c");
    EXPECT_EQ(scene.RootObjects(), (Roots{&a, &c}));

    // A child that becomes a root takes its place by creation, not by when it left its parent.
    b.transform().SetParent(nullptr);
    EXPECT_EQ(scene.RootObjects(), (Roots{&a, &b, &c}));
    c.transform().SetParent(&b.transform());
    EXPECT_EQ(scene.RootObjects(), (Roots{&a, &b}));
    b.transform().SetParent(&a.transform());
    EXPECT_EQ(scene.RootObjects(), (Roots{&a}));
    EXPECT_EQ(scene.Find("a/b/c"), &c);
    EXPECT_EQ(scene.Find("b"), nullptr);
}

TEST(SceneRootsTest, FreedObjectsLeaveTheRootsAtTheEndOfTheFrame) {
    Scene scene;
    auto& a = scene.CreateObject("a");
    auto& child = scene.CreateObject("child", &a.transform());
    scene.CreateObject("grandchild", &child.transform());
    auto& b = scene.CreateObject("b");

    child.Destroy();  // a child leaves its parent when freed, but never becomes a root
    scene.DestroyPending();
    EXPECT_EQ(scene.RootObjects(), (Roots{&a, &b}));
    EXPECT_EQ(a.transform().childCount(), 0);

    a.Destroy();
    EXPECT_EQ(scene.RootObjects(), (Roots{&a, &b}));  // still there until the frame ends
    scene.DestroyPending();
    EXPECT_EQ(scene.RootObjects(), (Roots{&b}));
    auto& c = scene.CreateObject("c");
    EXPECT_EQ(scene.RootObjects(), (Roots{&b, &c}));
}

TEST(SceneRootsTest, ActiveRootsAreTheRootsActiveThemselves) {
    Scene scene;
    auto& a = scene.CreateObject("a");
    auto& pooled = scene.CreateObject("pooled");
    auto& b = scene.CreateObject("b");
    auto& child = scene.CreateObject("child", &a.transform());
    pooled.SetActive(false);
    EXPECT_EQ(scene.ActiveRootObjects(), (Roots{&a, &b}));

    pooled.SetActive(true);  // back in its place by creation
    EXPECT_EQ(scene.ActiveRootObjects(), (Roots{&a, &pooled, &b}));
    a.SetActive(false);
    child.SetActive(false);  // a child's flag is not a root's
    child.transform().SetParent(nullptr);  // an inactive object made a root stays out
    EXPECT_EQ(scene.ActiveRootObjects(), (Roots{&pooled, &b}));
    child.SetActive(true);
    b.transform().SetParent(&pooled.transform());
    EXPECT_EQ(scene.ActiveRootObjects(), (Roots{&pooled, &child}));

    pooled.Destroy();
    scene.DestroyPending();
    EXPECT_EQ(scene.ActiveRootObjects(), (Roots{&child}));
    EXPECT_EQ(scene.RootObjects(), (Roots{&a, &child}));
}
