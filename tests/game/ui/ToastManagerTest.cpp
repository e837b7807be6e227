/*
 * Follows a toast through its life on a stepped clock: the text slides in, stands, slides out on
 * the other side, and then the panel is hidden. The panel and its label are built by hand, and
 * engine.Step drives the movement, so positions can be read at chosen times.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ToastManager.h"

using game::ToastManager;

namespace {

class ToastManagerTest : public testing::Test {
protected:
    ToastManagerTest() {
        engine.AddSystem<engine::TweenManager>();
        engine::Scene& scene = engine.scene();
        panel = &scene.CreateObject("ToastPanel");
        engine::GameObject& text = scene.CreateObject("ToastText", &panel->transform());
        rect = &text.AddComponent<engine::RectTransform>();
        label = &text.AddComponent<engine::Label>();
        panel->SetActive(false);
        // The manager takes the label's rectangle as it starts up, yet toastText is assigned only
        // after AddComponent; the scope holds the start-up back until the fields are set.
        engine::Scene::ConstructionScope scope(scene);
        toast = &scene.CreateObject("ToastManager").AddComponent<ToastManager>();
        toast->toastPanel = panel;
        toast->toastText = label;
    }

    float X() const { return rect->anchoredPosition.x; }

    engine::Engine engine;
    engine::GameObject* panel = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Label* label = nullptr;
    ToastManager* toast = nullptr;
};

TEST_F(ToastManagerTest, TakesTheLabelRectangleWhenCreated) { EXPECT_EQ(toast->toastTextRect, rect); }

TEST_F(ToastManagerTest, SlidesInStandsAndSlidesOutOverItsDuration) {
    toast->ShowToast("<color=yellow>hello</color>", 2);
    EXPECT_EQ(label->text(), "<color=yellow>hello</color>");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(X(), -200);

    // Each slide of this 2 s toast takes 0.2 s: x runs from -200 to 0, stays there until 1.8 s and
    // reaches 200 at 2.0 s.
    engine.Step(0.1f);
    EXPECT_GT(X(), -200);
    EXPECT_LT(X(), 0);
    engine.Step(0.1f);  // 0.2 s: in place
    EXPECT_NEAR(X(), 0, 1e-3);
    engine.Step(1.6f);  // 1.8 s: still standing
    // The tolerance is wider here because the summed float steps may land just past 1.8 s, with
    // the slide out begun.
    EXPECT_NEAR(X(), 0, 1);
    EXPECT_TRUE(panel->activeSelf());
    engine.Step(0.1f);
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 200);
    EXPECT_TRUE(panel->activeSelf());
    engine.Step(0.1f + 1.0f / 60);  // 2.0 s and the frame that completes it
    EXPECT_NEAR(X(), 200, 1e-3);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ToastManagerTest, ASecondToastReplacesTheTextAndTheFirstEndHidesThePanel) {
    toast->ShowToast("first", 2);
    engine.Step(1.0f);
    toast->ShowToast("second", 2);
    EXPECT_EQ(label->text(), "second");
    EXPECT_FLOAT_EQ(X(), -200);
    // The clock is now near 2.02 s, while the second toast, shown at 1.0 s, would by itself last
    // until 3.0 s.
    engine.Step(1.0f + 1.0f / 60);  // the first toast's end
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
