#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Color32.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

int Difference(engine::Color32 a, engine::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The main scene drawn: a monster stands where the heroes strike, and heroes of different numbers look different.
// The frame is kept as main-scene.png in the build folder for a person to look at.
TEST(MainSceneLookTest, MonsterAndHeroesAreDrawnDistinctly) {
    MainSceneHarness field({.draw = true});
    field.PauseSpawning();
    Game& game = field.game();
    for (int number = 0; number < 3; ++number) game.HeroProfiles[size_t(number)].AttackingLock = true;
    const Unit& first = field.PlaceUnit(0, {-2, -2, 0});
    const Unit& second = field.PlaceUnit(1, {0, -2, 0});
    const Unit& third = field.PlaceUnit(2, {2, -2, 0});
    field.RunFrames(2);
    ASSERT_TRUE(field.SavePng((std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / "main-scene.png").string()));

    // The tunic, just left of the chest badge.
    auto tunic = [&](const Unit& unit) {
        return field.ReadPixel(MainSceneHarness::ToScreen(unit.transform().position() + engine::Vector3{-0.15f, 0.45f, 0}));
    };
    EXPECT_GT(Difference(tunic(first), tunic(second)), 60);
    EXPECT_GT(Difference(tunic(second), tunic(third)), 60);
    EXPECT_GT(Difference(tunic(first), tunic(third)), 60);

    const engine::Vector2 monster = MainSceneHarness::ToScreen(game.EnemyLocation->position() + engine::Vector3{0, 0.6f, 0});
    const engine::Color32 withMonster = field.ReadPixel(monster);
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    field.RunFrames(2);
    ASSERT_TRUE(field.SavePng((std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / "main-scene-empty.png").string()));
    EXPECT_GT(Difference(withMonster, field.ReadPixel(monster)), 60);
}

}  // namespace
}  // namespace game
