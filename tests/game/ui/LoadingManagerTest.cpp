/*
 * Checks the nesting count behind the loading panel, the stepwise turning of its spinner, and the
 * separate smooth Spinner component. Starts and stops change the count, and the panel stays
 * visible while it is above zero. The spinner gathers step lengths until they reach a gap and then
 * turns by 45 degrees, whatever the count is.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/Spinner.h"

using game::LoadingManager;

namespace {

class LoadingManagerTest : public testing::Test {
protected:
    LoadingManagerTest() {
        engine::Scene& scene = engine.scene();
        panel = &scene.CreateObject("LoadingPanel");
        // As a child of the panel, the spinner is hidden with it; the manager sits on an object of
        // its own, so it goes on stepping while the panel is inactive.
        spinner = &scene.CreateObject("Spinner", &panel->transform()).transform();
        panel->SetActive(false);
        loading = &scene.CreateObject("LoadingManager").AddComponent<LoadingManager>();
        loading->loadingPanel = panel;
        loading->spinner = spinner;
    }

    engine::Engine engine;
    engine::GameObject* panel = nullptr;
    engine::Transform* spinner = nullptr;
    LoadingManager* loading = nullptr;
};

TEST_F(LoadingManagerTest, PanelShowsWhileAnyLoadingRuns) {
    EXPECT_EQ(LoadingManager::Instance, loading);
    loading->StartLoading();
    loading->StartLoading();
    EXPECT_TRUE(panel->activeSelf());
    loading->StopLoading();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(loading->Stack(), 1);
    loading->StopLoading();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(LoadingManagerTest, UnmatchedStopNeverGoesBelowZeroAndStillHides) {
    // Shown by hand while the count is zero: the stop must hide it anyway. Were the count to drop
    // to -1, the next start would reach just 0 and leave the panel hidden.
    panel->SetActive(true);
    loading->StopLoading();
    EXPECT_EQ(loading->Stack(), 0);
    EXPECT_FALSE(panel->activeSelf());
    loading->StartLoading();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(LoadingManagerTest, SpinnerJumpsWhenTheSummedStepsReachTheGap) {
    // The float sum of 0.02 reaches 0.1 only at the 6th step (5 steps make 0.099999994).
    const struct {
        float gap, step;
        int stepsPerJump;
    } cases[] = {{0.5f, 0.125f, 4}, {0.1f, 0.02f, 6}};
    for (const auto& c : cases) {
        loading->spinGapTime = c.gap;
        spinner->SetLocalRotationZ(0);
        std::vector<int> jumpSteps;
        // Three jumps' worth of steps ends exactly on a jump, so no gathered time is carried into
        // the next case.
        for (int step = 1; step <= 3 * c.stepsPerJump; ++step) {
            const float before = spinner->localRotationZ();
            loading->AdvanceSpinner(c.step);
            if (spinner->localRotationZ() != before) {
                jumpSteps.push_back(step);
                EXPECT_FLOAT_EQ(spinner->localRotationZ(), before + 45);
            }
        }
        // Jumps at 6, 12 and 18 mean that the sum restarts from zero; keeping the excess of about
        // 0.02 would bring the second jump before step 12.
        EXPECT_EQ(jumpSteps, (std::vector<int>{c.stepsPerJump, 2 * c.stepsPerJump, 3 * c.stepsPerJump})) << c.gap;
    }
}

TEST_F(LoadingManagerTest, SpinnerStepsWithTheFixedStepEvenWhileThePanelIsHidden) {
    loading->spinGapTime = 0.1f;
    // Jumps at steps 6, 12, 18 and 24 give 4 times 45 degrees; step 25 is left over.
    engine.Step(0.5f);  // 25 fixed steps of 0.02: four jumps
    EXPECT_FLOAT_EQ(spinner->localRotationZ(), 180);
}

TEST(SpinnerTest, TurnsBySpeedTimesFrameLength) {
    engine::Engine engine;
    auto& spinner = engine.scene().CreateObject("Spinner").AddComponent<game::Spinner>();
    spinner.spinSpeed = -90;
    engine.RunFrames(30);  // half a second
    EXPECT_NEAR(spinner.transform().localRotationZ(), -45, 1e-3);
}

}  // namespace
