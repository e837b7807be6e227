// The REBORN button with its flames on the last stage, every reward page, the fade and the new run,
// in both languages. The frames are kept in the build folder (reborn-button-en.png,
// reborn-page1-ko.png, reborn-fade-en.png, ...) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Game.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ConfirmationDialog.h"

namespace game {
namespace {

std::string Frame(const std::string& name) { return (std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / name).string(); }

int Difference(engine::Color32 a, engine::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class RebornScreenLookTest : public testing::TestWithParam<const char*> {};

TEST_P(RebornScreenLookTest, ButtonFlamesAndRewardPagesAreDrawn) {
    const std::string locale = GetParam();
    MainSceneHarness field({.draw = true, .locale = locale});
    field.PauseSpawning();
    Game& game = field.game();
    for (MonsterProfile& monster : game.MonsterProfiles) monster.Found = true;
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    EnemyGenerator::Instance->GenerateEnemy(static_cast<int32_t>(game.MonsterProfiles.size()) - 1);
    field.Step(4.5f);  // past the last stage's toast
    ASSERT_TRUE(field.SavePng(Frame("reborn-button-" + locale + ".png")));
    const engine::Rect button = EnemyGenerator::Instance->rebornButton->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 aboveButton{button.x + button.width / 2, button.y - 10};
    const engine::Color32 withFlame = field.ReadPixel(aboveButton);

    game.OpenRebornUI();
    for (int page = 0; page < static_cast<int>(game.rewardPages.size()); ++page) {
        game.OnRebornRewardPage(page);
        field.RunFrames(2);
        ASSERT_TRUE(field.SavePng(Frame("reborn-page" + std::to_string(page + 1) + "-" + locale + ".png")));
    }
    game.CloseRebornUI();
    game.rebornFire->SetActive(false);
    field.RunFrames(2);
    EXPECT_GT(Difference(withFlame, field.ReadPixel(aboveButton)), 60) << "a flame above the button";

    // Half-way through the fade the screen is darkening; after the reset the new run shows.
    game.OpenRebornUI();
    game.RebornClicked();
    ConfirmationDialog::Instance->okButton->Click();
    field.Step(1.0f);
    ASSERT_TRUE(field.SavePng(Frame("reborn-fade-" + locale + ".png")));
    const engine::Color32 fading = field.ReadPixel({360, 640});
    EXPECT_LT(fading.r + fading.g + fading.b, 3 * 120);
    field.Step(1.5f);
    ASSERT_TRUE(field.SavePng(Frame("reborn-done-" + locale + ".png")));
    EXPECT_EQ(game.rebornCount, 1);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RebornScreenLookTest, testing::Values("en", "ko"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
