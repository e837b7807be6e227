// The boost row, a balloon, the stage line and the status window drawn, in both languages. The frames
// are kept in the build folder (boosts-en.png, status-ko.png, ...) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/boosts/BalloonManager.h"
#include "game/core/Game.h"
#include "game/economy/ImprovementStatusWindow.h"
#include "game/stages/DPSManager.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

std::string Frame(const std::string& name) { return (std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / name).string(); }

class BoostLookTest : public testing::TestWithParam<const char*> {};

TEST_P(BoostLookTest, IndicatorsBalloonAndStatusWindowAreDrawn) {
    const std::string locale = GetParam();
    MainSceneHarness field({.draw = true, .locale = locale});
    Game& game = field.game();
    Improvement& total = *game.TotalImprovement;
    total.goldMultipleEnabled = true;
    total.goldMultiple = 100;
    total.goldMultipleTime = 60;
    total.magneticTimeEnabled = true;
    total.gemTimeEnabled = true;
    game.rebornCount = 2;
    game.TimedItemStatus->goldMultipleTimePassed = 20;
    game.TimedItemStatus->magneticTimePassed = 10;
    game.TimedItemStatus->gemTimePassed = 75;
    field.PauseSpawning();
    for (HeroProfile& hero : game.HeroProfiles) hero.AttackingLock = true;
    field.PlaceUnit(0, {-1.5f, -2, 0});
    field.PlaceUnit(3, {1.5f, -2.5f, 0});
    DPSManager::Instance->AddDPSDamage(1234.7f);
    DPSManager::Instance->Tick();
    field.scene().FindObjectOfType<BalloonManager>()->GoldMultipleClick();
    field.RunFrames(30);
    ASSERT_TRUE(field.SavePng(Frame("boosts-" + locale + ".png")));
    // The mirrored balloons (the magnet's and the spawn badge's) read left to right too.
    field.scene().FindObjectOfType<BalloonManager>()->MagClick();
    field.scene().FindObjectOfType<BalloonManager>()->UnitGenClick();
    field.RunFrames(30);
    ASSERT_TRUE(field.SavePng(Frame("balloons-mirrored-" + locale + ".png")));

    ImprovementStatusWindow::Instance->OpenImprovementStatusWindow();
    field.RunFrames(2);
    ASSERT_TRUE(field.SavePng(Frame("status-" + locale + ".png")));
    EXPECT_TRUE(ImprovementStatusWindow::Instance->m_improvementStatusPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, BoostLookTest, testing::Values("en", "ko"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
