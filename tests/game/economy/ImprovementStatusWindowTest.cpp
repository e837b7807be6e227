/*
 * The status window's text is compared with game state that the tests set by hand. The fixture
 * prepares a stage, a monster name and a damage figure; each test then changes some state, has the
 * text rebuilt and looks for whole lines in it. Labels, colour tags, spaces and line breaks are
 * part of what is checked, so a change of wording or layout must be made here too. The Korean test
 * builds its own scene because the locale is handed over at construction.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/economy/ImprovementStatusWindow.h"
#include "game/stages/DPSManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/BackClosable.h"

namespace game {
namespace {

// A new game at stage 12 against a monster shown as "M", at 850 damage per second.
class ImprovementStatusWindowTest : public testing::Test {
protected:
    ImprovementStatusWindowTest() {
        // Enemy numbers count from zero, so 11 is shown as stage 12.
        EnemyGenerator::Instance->CurrentEnemyNumber = 11;
        EnemyGenerator::Instance->CurrentEnemy->SetName("M");
        DPSManager::Instance->AddDPSDamage(850);
        // The damage is added first and the tick follows, after which the window shows it as
        // 850.00 per second.
        DPSManager::Instance->Tick();
    }

    Game& game() { return field.game(); }
    // The text is rebuilt on each call, so a test may change the game between two calls and
    // compare the results.
    std::string Text() {
        window().UpdateStatusText();
        return window().m_statusText->text();
    }
    static ImprovementStatusWindow& window() { return *ImprovementStatusWindow::Instance; }

    MainSceneHarness field;
};

TEST_F(ImprovementStatusWindowTest, NewGameTextReadsLineByLine) {
    // The attack and gold lines end in a space even without a bonus; the boost and reborn parts
    // are attached after it.
    EXPECT_EQ(Text(),
              "Stage 12: M\n"
              "\n"
              "Damage Per Second: 850.00\n"
              "\n"
              "<color=#ff0000>Attack Power</color>: 0% \n"
              "Gold Earning: 0.0% \n"
              "<color=#ff0000>Critical Rate</color>: 0%\n"
              "<color=#ff0000>Critical Damage</color>: 20%\n"
              "Population: 5\n"
              "Spawn Time: 7.00s\n"
              "Magnet Time: None\n"
              "Gem Time: None\n"
              "<color=#ffff00>Double Up Rate</color>: 0.00%\n"
              "\n"
              "<color=#6699ff>REBORN Count</color>: 0");
}

TEST_F(ImprovementStatusWindowTest, RebornBonusesAndIconsFollowTheCount) {
    // The first three reborns give 300% each to attack and gold, and later ones add 10% to attack
    // and 20% to gold. With 7 reborns that is 900 + 4 * 10 = 940% attack and 900 + 4 * 20 = 980%
    // gold.
    const struct {
        int32_t reborns;
        int icons;
        const char* attackLine;
        const char* goldLine;
    } cases[] = {
        {0, 0, "Attack Power</color>: 0% \n", "Gold Earning: 0.0% \n"},
        {2, 2, "Attack Power</color>: 0% <color=#6699ff> + 600%</color>\n",
         "Gold Earning: 0.0% <color=#6699ff> + 600%</color>\n"},
        {4, 3, "Attack Power</color>: 0% <color=#6699ff> + 910%</color>\n",
         "Gold Earning: 0.0% <color=#6699ff> + 920%</color>\n"},
        {7, 3, "Attack Power</color>: 0% <color=#6699ff> + 940%</color>\n",
         "Gold Earning: 0.0% <color=#6699ff> + 980%</color>\n"},
    };
    for (const auto& c : cases) {
        game().rebornCount = c.reborns;
        const std::string text = Text();
        EXPECT_NE(text.find(c.attackLine), std::string::npos) << c.reborns << "\n" << text;
        EXPECT_NE(text.find(c.goldLine), std::string::npos) << c.reborns << "\n" << text;
        // Icons light up from index 0 and stop at three: 2 reborns light icons 0 and 1, while 4
        // and 7 light all three.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(window().rebornIcons[size_t(i)]->activeSelf(), i < c.icons) << c.reborns << " icon " << i;
        }
    }
}

TEST_F(ImprovementStatusWindowTest, RunningBoostsAndIntervalsAreShown) {
    game().rebornCount = 1;
    Improvement& total = *game().TotalImprovement;
    total.goldMultipleEnabled = true;
    total.goldMultiple = 100;
    // Only the flag is switched on. With gemTime left as it was the interval reads 100.00s, while
    // the magnet, still off, reads None.
    total.gemTimeEnabled = true;
    const std::string text = Text();
    // The running boost comes before the reborn bonus, each in its own colour, and neither is
    // added into the 0.0%.
    EXPECT_NE(text.find("Gold Earning: 0.0% <color=yellow>+ 100%</color><color=#6699ff> + 300%</color>\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Magnet Time: None\nGem Time: 100.00s\n"), std::string::npos) << text;
}

TEST_F(ImprovementStatusWindowTest, WithoutAMonsterTheTextStartsWithTheDps) {
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check. The stage line and its blank line have to disappear together.
    EXPECT_EQ(Text().rfind("Damage Per Second: 850.00\n\n", 0), 0u);
}

TEST(ImprovementStatusWindowKoreanTest, KoreanLabelsAndOpenClose) {
    MainSceneHarness korean({.locale = "ko"});
    EnemyGenerator::Instance->CurrentEnemy->SetName("M");
    ImprovementStatusWindow& shown = *ImprovementStatusWindow::Instance;
    shown.OpenImprovementStatusWindow();
    EXPECT_TRUE(shown.m_improvementStatusPanel->activeSelf());
    // The label is read without asking for an update. The monster was renamed after the scene was
    // built, so finding "M" shows that opening the window refreshed the text.
    const std::string text = shown.m_statusText->text();
    EXPECT_EQ(text.rfind("스테이지 1: M\n\n초당 대미지(DPS): 0.00\n\n", 0), 0u) << text;
    EXPECT_NE(text.find("소환 시간: 7.00초\n자동 합성 시간: 없음\n"), std::string::npos) << text;
    shown.CloseImprovementStatusWindow();
    EXPECT_FALSE(shown.m_improvementStatusPanel->activeSelf());
    // The back key closes it too.
    shown.OpenImprovementStatusWindow();
    EXPECT_TRUE(BackClosable::CloseTopmost());
    EXPECT_FALSE(shown.m_improvementStatusPanel->activeSelf());
}

}  // namespace
}  // namespace game
