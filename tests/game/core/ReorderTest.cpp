/*
 * Heroes are put at known spots, reordered through the confirmation dialog and checked for where
 * they stand afterwards. The fixture owns a complete main scene, and the tests reach the dialog,
 * the enemy generator and the unit generator through their Instance pointers. A reorder takes
 * three steps in order: ask, click a button, then advance the scene's time so that the heroes can
 * arrive. The drawing variant runs the same steps with rendering on and keeps a picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ConfirmationDialog.h"

namespace game {
namespace {

struct Spot {
    float x, y;
};

// A field without a monster and without spawning, every hero found.
class ReorderTest : public testing::Test {
protected:
    // The member field is built before this body runs, so the scene exists by the time its
    // singletons are used here. A rate of -1 puts the double-up chance below zero.
    explicit ReorderTest(bool draw = false) : field({.draw = draw}) {
        field.PauseSpawning();
        EnemyGenerator::Instance->DestroyCurrentEnemy();
        for (HeroProfile& hero : game().HeroProfiles) hero.Found = true;
        game().TotalImprovement->fastImprovementRate = -1;
    }

    Game& game() { return field.game(); }
    // The field of the worked example: x from -2 to 2, y from -3 to 3.
    void UseExampleField() {
        game().UnitAreaLeft = -2;
        game().UnitAreaRight = 2;
        game().UnitAreaBottom = -3;
        game().UnitAreaTop = 3;
    }
    // Heroes stand side by side near the bottom, far from the top row they should move to. The
    // result keeps the order of the numbers, so index i of a case matches index i here.
    std::vector<Unit*> Place(const std::vector<int>& numbers) {
        std::vector<Unit*> placed;
        float x = -1.9f;
        // The step is added before use, so the first hero stands at x = -1.6, the second at -1.3,
        // and a tenth at 1.1.
        for (int number : numbers) placed.push_back(&field.PlaceUnit(number, {x += 0.3f, -2.5f, 0}));
        return placed;
    }
    // Reorder alone only opens the question; the click on OK makes the heroes move.
    void ReorderNow() {
        game().Reorder();
        ConfirmationDialog::Instance->okButton->Click();
    }

    MainSceneHarness field;
};

TEST_F(ReorderTest, HeroesLineUpInRowsFromTheTopLeftHighestNumberFirst) {
    UseExampleField();
    struct Case {
        std::vector<int> numbers;
        // Where each placed hero (in order of placing) ends up.
        std::vector<Spot> spots;
    };
    // The second case sorts to 5, 5, 2, 1. The top row at y = 2 takes x = -2, 0 and 2, and hero 1
    // starts the next row at (-2, -1). Of the two equal heroes, the one placed first gets the left
    // spot. Ten heroes fit five to a row with rows 1.5 apart, so 9 to 5 fill y = 2 and 4 to 0 fill
    // y = 0.5.
    const std::vector<Case> cases{
        {{0}, {{-2, 2}}},
        // Two columns of 2 units: a position at the right edge stays in the row, so rows hold 3.
        {{1, 5, 2, 5}, {{-2, -1}, {-2, 2}, {2, 2}, {0, 2}}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{2, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-1, 0.5f}, {-2, 0.5f}, {2, 2}, {1, 2}, {0, 2}, {-1, 2}, {-2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers.size());
        // Looping over a copy keeps the iteration independent of UnitList while units are being
        // deleted.
        for (Unit* unit : std::vector<Unit*>(game().UnitList)) game().DeleteUnit(*unit);
        const std::vector<Unit*> heroes = Place(c.numbers);
        ReorderNow();
        field.Step(0.3f);
        for (size_t i = 0; i < heroes.size(); ++i) {
            const engine::Vector3 at = heroes[i]->transform().position();
            // StandingPosition is the assigned spot, the transform is where the hero really is
            // after 0.3 s. Checking both tells a wrong grid from a hero that has not arrived.
            EXPECT_NEAR(heroes[i]->StandingPosition.x, c.spots[i].x, 1e-5) << i;
            EXPECT_NEAR(heroes[i]->StandingPosition.y, c.spots[i].y, 1e-5) << i;
            EXPECT_NEAR(at.x, c.spots[i].x, 1e-4) << i;
            EXPECT_NEAR(at.y, c.spots[i].y, 1e-4) << i;
        }
    }
}

TEST_F(ReorderTest, AsksFirstAndCancelLeavesTheField) {
    Unit& hero = *Place({3}).front();
    const engine::Vector3 before = hero.transform().position();
    game().Reorder();
    ConfirmationDialog& dialog = *ConfirmationDialog::Instance;
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.titleText->text(), "Reorder Heroes");
    EXPECT_EQ(dialog.messageText->text(), "Rearrange the heroes in a grid. Do you want to proceed?");
    dialog.cancelButton->Click();
    field.Step(0.3f);
    EXPECT_EQ(hero.transform().position(), before);

    ReorderNow();
    field.Step(0.3f);
    EXPECT_NEAR(hero.transform().position().x, game().UnitAreaLeft, 1e-4);
    EXPECT_NEAR(hero.transform().position().y, game().UnitAreaTop - 1, 1e-4);
}

// Heroes the magnet picked stop where they are, uncombined, and are free again.
TEST_F(ReorderTest, PickedHeroesAreFreedAndTheirCombineAbandoned) {
    // Hero numbers index HeroProfiles, so the last index is the highest hero.
    const int highest = static_cast<int>(game().HeroProfiles.size()) - 1;
    const std::vector<Unit*> refused = Place({highest, highest});
    UnitGenerator::Instance->MagneticUnits();
    field.Step(0.6f);
    EXPECT_EQ(refused[0]->State(), UnitState::Idle) << "a pair no combine takes stands again at once";
    const std::vector<Unit*> moving = Place({2, 2});
    UnitGenerator::Instance->MagneticUnits();
    // Only 0.2 s pass, so the reorder comes while the pair of 2s is still on its way.
    field.Step(0.2f);

    ReorderNow();
    field.Step(0.6f);
    // Both pairs are still complete: two highest heroes and two 2s, none merged.
    EXPECT_EQ(game().CurrentUnitCount(), 4);
    for (const Unit* unit : game().UnitList) {
        EXPECT_EQ(unit->State(), UnitState::Idle);
        EXPECT_TRUE(unit->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
    }
}

class ReorderLookTest : public ReorderTest {
protected:
    ReorderLookTest() : ReorderTest(true) {}
};

// The field after a reorder, kept as reorder.png in the build folder for a person to look at.
TEST_F(ReorderLookTest, FieldAfterAReorder) {
    Place({0, 0, 1, 1, 1, 2, 3, 3, 4, 5, 6, 7});
    ReorderNow();
    field.Step(0.5f);
    ASSERT_TRUE(field.SavePng((std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / "reorder.png").string()));
    // The grid grows rightwards and downwards from the top left, so the right and bottom edges are
    // the ones it could cross. The slack on x allows for a hero standing exactly on the right
    // edge.
    for (const Unit* unit : game().UnitList) {
        EXPECT_GE(unit->transform().position().y, game().UnitAreaBottom);
        EXPECT_LE(unit->transform().position().x, game().UnitAreaRight + 1e-4);
    }
}

}  // namespace
}  // namespace game
