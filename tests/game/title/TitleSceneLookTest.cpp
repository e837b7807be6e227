// The title scene and its panels drawn, in both languages, for a person to look at: the frames are
// kept as title-*.png in the build folder. The checks look at a few pixels that matter.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/save/CloudManager.h"
#include "game/services/StandInSheetHost.h"
#include "game/title/TitleSceneHarness.h"
#include "game/title/TitleSceneManager.h"
#include "platform/StandInGameServices.h"

namespace game {
namespace {

std::string Shot(const std::string& name) { return std::string(HEROFOLD_TEST_BINARY_DIR) + "/title-" + name + ".png"; }

// Whether the pixel shows a card of the theme (cream) rather than the dimmed screen behind it.
bool ShowsCard(TitleSceneHarness& title, int x, int y) {
    const engine::Color32 pixel = title.Pixel(x, y);
    return pixel.r > 220 && pixel.g > 210 && pixel.b > 180;
}

TEST(TitleSceneLookTest, TitleInBothLanguages) {
    for (const std::string locale : {"en", "ko"}) {
        TitleSceneHarness title({.draw = true, .locale = locale});
        title.Step(1.0f);
        ASSERT_TRUE(title.SavePng(Shot(locale)));
        if (locale == "ko") {
            title.manager().OpenHelpPanel();
            title.manager().OpenCloudPanel();
            title.RunFrames(2);
            ASSERT_TRUE(title.SavePng(Shot("cloud-ko")));
            title.manager().CloseCloudPanel();
            title.RunFrames(2);
            ASSERT_TRUE(title.SavePng(Shot("help-ko")));
        }
    }
}

TEST(TitleSceneLookTest, HelpAndCloudPanelsAndTheServicesSheets) {
    TitleSceneHarness title({.draw = true});
    title.Step(1.0f);
    ASSERT_TRUE(title.SavePng(Shot("plain")));
    EXPECT_FALSE(ShowsCard(title, 360, 1180)) << "nothing covers the title";
    title.manager().OpenHelpPanel();
    title.RunFrames(2);
    ASSERT_TRUE(title.SavePng(Shot("help")));
    EXPECT_TRUE(ShowsCard(title, 360, 1160)) << "the help window reaches the bottom";
    title.manager().CloseHelpPanel();

    title.manager().OpenCloudPanel();
    title.RunFrames(2);
    ASSERT_TRUE(title.SavePng(Shot("cloud-signed-out")));

    title.manager().OnSignIn();
    title.RunFrames(2);
    ASSERT_TRUE(title.sheets().IsShowing());
    ASSERT_TRUE(title.SavePng(Shot("sign-in-sheet")));
    EXPECT_TRUE(ShowsCard(title, 360, 740)) << "the sheet's card lies over the cloud panel";
    EXPECT_FALSE(ShowsCard(title, 360, 990)) << "the cloud panel's bottom is dimmed under the sheet";
    title.PressSheetButton("Sign in");
    title.RunFrames(2);
    ASSERT_TRUE(title.SavePng(Shot("cloud-signed-in")));

    CloudManager::ReportScoreBossRank(207);
    CloudManager::ReportScoreHeroRank(12);
    CloudManager::Unlock("achievement_beginner");
    title.RunFrames(1);
    CloudManager::ShowLeaderboards();
    title.RunFrames(3);
    ASSERT_TRUE(title.SavePng(Shot("leaderboards")));
    title.PressSheetButton("Close");
    CloudManager::ShowAchievements();
    title.RunFrames(3);
    ASSERT_TRUE(title.SavePng(Shot("achievements")));
}

}  // namespace
}  // namespace game
