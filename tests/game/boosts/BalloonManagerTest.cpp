/*
 * Opens the balloons of the real main scene and follows how each one grows, stays and closes. The
 * fixture holds the scene and a clock that moves only when frames are run, so a test presses, runs
 * to a moment just before or after a change, and looks at the balloon. Most tests call the
 * manager's click methods directly, and the last goes through the buttons in the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/boosts/BalloonManager.h"
#include "game/economy/ImprovementStatusWindow.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

constexpr float FRAME = 1.0f / 60;

class BalloonManagerTest : public testing::Test {
protected:
    BalloonManagerTest() : balloons(*field.scene().FindObjectOfType<BalloonManager>()) {}

    // Runs frames up to `seconds` after the start of the test's clock.
    void RunTo(float seconds) {
        // The clock is a sum of rounded floats, so half a frame of tolerance keeps an error from
        // adding a frame: 0.1 takes exactly 6 frames from 0. The time is absolute, and a moment
        // already reached runs nothing.
        while (clock + FRAME / 2 < seconds) {
            field.engine().Frame(FRAME);
            clock += FRAME;
        }
    }
    // This is the signed horizontal scale, not a size in pixels: 1 is fully open, 0 is invisible
    // and a negative value is mirrored.
    static float Width(const engine::GameObject& balloon) { return balloon.transform().localScale().x; }

    // Must stay declared before `balloons`, since members are initialised in this order and the
    // reference is looked up in this scene.
    MainSceneHarness field;
    BalloonManager& balloons;
    float clock = 0;
};

TEST_F(BalloonManagerTest, NoneIsShownAfterTheSceneIsBuilt) {
    for (const engine::GameObject* balloon : {balloons.MagBalloon, balloons.GemBalloon, balloons.UnitGenBalloon,
                                              balloons.GoldMultipleBalloon, balloons.AttackMultipleBalloon}) {
        ASSERT_NE(balloon, nullptr);
        EXPECT_FALSE(balloon->activeSelf()) << balloon->name();
    }
}

TEST_F(BalloonManagerTest, PressOpensWithABounceAndClosesTwoSecondsLater) {
    const engine::GameObject& gold = *balloons.GoldMultipleBalloon;
    balloons.GoldMultipleClick();
    EXPECT_TRUE(gold.activeSelf());
    // No frame has run yet, so the press itself must set the scale to 0 for the balloon to grow
    // from nothing.
    EXPECT_EQ(Width(gold), 0);
    RunTo(0.1f);
    EXPECT_GT(Width(gold), 0);
    EXPECT_LE(Width(gold), 1);
    RunTo(0.27f);
    EXPECT_FLOAT_EQ(Width(gold), 1);
    // 1.95 and 2.05 lie on either side of the two seconds, leaving a margin of three frames each
    // way.
    RunTo(1.95f);
    EXPECT_TRUE(gold.activeSelf());
    RunTo(2.05f);
    EXPECT_FALSE(gold.activeSelf());
}

TEST_F(BalloonManagerTest, SecondPressStartsOverAndFirstClosingIsDropped) {
    const engine::GameObject& magnet = *balloons.MagBalloon;
    balloons.MagClick();
    RunTo(1.0f);
    // The first press would close the balloon at 2.0. The second, at 1.0, moves that to 3.0, so
    // being open at 2.95 shows that the earlier closing was dropped.
    balloons.MagClick();
    EXPECT_EQ(Width(magnet), 0);
    RunTo(0.5f + 1.0f);
    EXPECT_FLOAT_EQ(Width(magnet), -1);  // it opens mirrored
    RunTo(2.95f);
    EXPECT_TRUE(magnet.activeSelf());
    RunTo(3.05f);
    EXPECT_FALSE(magnet.activeSelf());
}

TEST_F(BalloonManagerTest, TwoBalloonsKeepTheirOwnSchedules) {
    balloons.GemClick();
    RunTo(0.5f);
    balloons.AttackMultipleClick();
    // The gem balloon, pressed at 0, is due to close at 2.0 and the attack one, pressed at 0.5, at
    // 2.5. At 2.05 just the first may be gone.
    RunTo(2.05f);
    EXPECT_FALSE(balloons.GemBalloon->activeSelf());
    EXPECT_TRUE(balloons.AttackMultipleBalloon->activeSelf());
    RunTo(2.55f);
    EXPECT_FALSE(balloons.AttackMultipleBalloon->activeSelf());
}

// Each indicator and the spawn badge open their own balloon; the stage line opens the status window.
TEST_F(BalloonManagerTest, ControlsOfTheMainSceneOpenTheirBalloons) {
    const struct {
        const char* control;
        engine::GameObject* balloon;
    } cases[] = {
        {"Canvas/Indicator-gold", balloons.GoldMultipleBalloon},
        {"Canvas/Indicator-attack", balloons.AttackMultipleBalloon},
        {"Canvas/Indicator-magnet", balloons.MagBalloon},
        {"Canvas/Indicator-gem", balloons.GemBalloon},
        {"Canvas/SpawnProgress", balloons.UnitGenBalloon},
    };
    for (const auto& c : cases) {
        engine::GameObject* control = field.scene().Find(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        // No frame runs between the click and the check, so the balloon must be active as soon as
        // Click returns.
        control->GetComponent<engine::Button>()->Click();
        EXPECT_TRUE(c.balloon->activeSelf()) << c.control;
    }
    field.scene().Find("Canvas/StageLine")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(ImprovementStatusWindow::Instance->m_improvementStatusPanel->activeSelf());
}

}  // namespace
}  // namespace game
