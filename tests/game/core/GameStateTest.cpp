/*
 * Checks the basic state kept by Game: gold and gems with their labels, units taken from and
 * returned to the pool, and the bounds of the field in world units. Changes to money reach the
 * labels without a frame in between, while adding a unit leaves the supply label alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/Unit.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/GUIController.h"

namespace game {
namespace {

TEST(GameStateTest, MoneyIsStoredAsGivenAndShownAtOnce) {
    MainSceneHarness field;
    Game& game = field.game();
    const GUIController& hud = *GUIController::Instance;
    game.SetGold(1234567);
    EXPECT_EQ(game.Gold(), 1234567);
    EXPECT_EQ(hud.goldText->text(), "1,234,567");
    // No lower limit is applied: a negative amount is stored and shown as it is.
    game.SetGem(-42);
    EXPECT_EQ(game.Gem(), -42);
    EXPECT_EQ(hud.gemText->text(), "-42");
}

TEST(GameStateTest, UnitsComeFromThePoolAndGoBack) {
    MainSceneHarness field;
    Game& game = field.game();
    ComponentPool<Unit>& pool = ComponentPoolManager::Instance->UnitPool;
    EXPECT_EQ(game.CurrentUnitCount(), 0);

    Unit& unit = game.AddUnit();
    EXPECT_EQ(game.CurrentUnitCount(), 1);
    // The pool holds 500 units, and one is now in use.
    EXPECT_EQ(pool.IdleCount(), 499);
    EXPECT_EQ(unit.transform().parent(), game.UnitCloneParent);
    EXPECT_EQ(unit.transform().position(), engine::Vector3::Zero());
    EXPECT_EQ(unit.State(), UnitState::Idle);
    EXPECT_EQ(GUIController::Instance->supplyText->text(), "0/5");  // AddUnit leaves the HUD to its caller

    game.DeleteUnit(unit);
    EXPECT_EQ(game.CurrentUnitCount(), 0);
    EXPECT_EQ(pool.IdleCount(), 500);
    // The unit is switched off and kept, not destroyed, so the reference may still be used here.
    EXPECT_FALSE(unit.gameObject().activeSelf());
    EXPECT_EQ(GUIController::Instance->supplyText->text(), "0/5");

    // Deleting it again changes nothing: it is neither listed nor queued twice.
    game.DeleteUnit(unit);
    // A second entry would make this 501, and the pool could then hand one unit to two owners.
    EXPECT_EQ(pool.IdleCount(), 500);
}

TEST(GameStateTest, FieldBoundsComeFromTheFieldRectangle) {
    MainSceneHarness field;
    const Game& game = field.game();
    const engine::Rect screen = MainScene::FIELD;
    // Pixel (360, 640) is the world origin. A left edge at pixel 60 would lie at (60 - 360) / 100
    // = -3. Screen y grows downwards and world y upwards, so y is subtracted from 640.
    constexpr float PIXELS_PER_UNIT = 100;
    EXPECT_NEAR(game.UnitAreaLeft, (screen.x - 360) / PIXELS_PER_UNIT, 1e-4);
    EXPECT_NEAR(game.UnitAreaRight, (screen.xMax() - 360) / PIXELS_PER_UNIT, 1e-4);
    EXPECT_NEAR(game.UnitAreaTop, (640 - screen.y) / PIXELS_PER_UNIT, 1e-4);
    EXPECT_NEAR(game.UnitAreaBottom, (640 - screen.yMax()) / PIXELS_PER_UNIT, 1e-4);
}

}  // namespace
}  // namespace game
