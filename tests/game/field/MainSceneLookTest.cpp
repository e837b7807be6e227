#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Color32.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitLook.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/GUIController.h"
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

std::string Shot(const char* name) { return (std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / name).string(); }

// Holding a hero lifts it and makes the heroes it can merge with glow, and only those; the drop then
// merges with a pop. Frames are kept as field-held.png and field-merge.png.
TEST(MainSceneLookTest, HeldHeroLiftsAndItsPartnersGlow) {
    MainSceneHarness field({.draw = true});
    field.PauseSpawning();
    Game& game = field.game();
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    Unit& held = field.PlaceUnit(1, {-2, -3, 0});
    Unit& partner = field.PlaceUnit(1, {1.5f, -1, 0});
    Unit& otherPartner = field.PlaceUnit(1, {-1.5f, -0.5f, 0});
    Unit& stranger = field.PlaceUnit(2, {0, -2.2f, 0});
    game.HeroProfiles[3].CombineLock = true;
    Unit& locked = field.PlaceUnit(3, {2.3f, -3, 0});
    field.RunFrames(2);
    const engine::Vector2 beside = MainSceneHarness::ToScreen(partner.transform().position() + engine::Vector3{-0.55f, 0.6f, 0});
    field.SavePng(Shot("field-before-hold.png"));
    const engine::Color32 before = field.ReadPixel(beside);

    engine::PointerInput& pointer = engine::PointerInput::Instance();
    const engine::Vector2 grip = MainSceneHarness::ToScreen(held.transform().position() + engine::Vector3{0, 0.5f, 0});
    pointer.PointerDown(grip);
    pointer.PointerMove(grip + engine::Vector2{20, -40});
    field.RunFrames(12);
    ASSERT_TRUE(field.SavePng(Shot("field-held.png")));
    EXPECT_NEAR(held.transform().localScale().x, UnitLook::HELD_SCALE, 1e-3);
    EXPECT_TRUE(partner.m_look->IsGlowing());
    EXPECT_TRUE(otherPartner.m_look->IsGlowing());
    EXPECT_FALSE(stranger.m_look->IsGlowing());
    EXPECT_FALSE(locked.m_look->IsGlowing());
    EXPECT_GT(Difference(before, field.ReadPixel(beside)), 40) << "the glow shows around the partner";

    const engine::Vector2 drop = MainSceneHarness::ToScreen(partner.transform().position() + engine::Vector3{0.2f, 0.7f, 0});
    pointer.PointerMove(drop);
    pointer.PointerUp(drop);
    field.RunFrames(6);
    ASSERT_TRUE(field.SavePng(Shot("field-merge.png")));
    ASSERT_EQ(game.CurrentUnitCount(), 4);
    const Unit& made = *game.UnitList.back();
    EXPECT_GT(made.transform().localScale().x, 1.05f) << "the new hero pops";
    EXPECT_FALSE(otherPartner.m_look->IsGlowing()) << "the glow ends with the hold";
    field.RunFrames(40);
    EXPECT_FLOAT_EQ(made.transform().localScale().x, 1);
}

// Locked heroes carry their badges; every hero's number plate reads at phone size. Kept as field-badges.png.
TEST(MainSceneLookTest, LockedHeroesShowTheirBadges) {
    MainSceneHarness field({.draw = true});
    field.PauseSpawning();
    Game& game = field.game();
    game.HeroProfiles[0].CombineLock = true;
    game.HeroProfiles[1].AttackingLock = true;
    game.HeroProfiles[2].CombineLock = true;
    game.HeroProfiles[2].AttackingLock = true;
    for (int number = 0; number < 4; ++number) field.PlaceUnit(number * 3 % 10, {-2.4f + 1.6f * float(number), -2, 0});
    field.PlaceUnit(0, {-2.4f, -3.5f, 0});
    field.PlaceUnit(1, {-0.8f, -3.5f, 0});
    field.PlaceUnit(2, {0.8f, -3.5f, 0});
    field.RunFrames(2);
    ASSERT_TRUE(field.SavePng(Shot("field-badges.png")));
    for (const Unit* unit : game.UnitList) {
        const HeroProfile& hero = game.HeroProfiles[size_t(unit->Number)];
        EXPECT_EQ(unit->m_look->combineLockBadge->gameObject().activeSelf(), hero.CombineLock) << unit->Number;
        EXPECT_EQ(unit->m_look->attackLockBadge->gameObject().activeSelf(), hero.AttackingLock) << unit->Number;
        const engine::Sprite& plate = unit->m_look->plate->sprite;
        EXPECT_GE(plate.WorldSize().y * 100, 28) << "plate of " << unit->Number << " too small to read";
    }
}

// The largest gold the game can hold reads in full, grouped, and stays inside its own part of the HUD:
// the gem and population counters beside it look the same as with little gold. Kept as hud-max-gold.png.
TEST(MainSceneLookTest, LargestGoldFitsTheHud) {
    MainSceneHarness field({.draw = true});
    Game& game = field.game();
    game.SetGold(1'234);
    field.RunFrames(2);
    std::vector<engine::Color32> small;
    for (int y = 16; y < 104; y += 4) small.push_back(field.ReadPixel({492, float(y)}));
    game.SetGold(std::numeric_limits<int64_t>::max());
    field.RunFrames(2);
    ASSERT_TRUE(field.SavePng(Shot("hud-max-gold.png")));
    EXPECT_EQ(GUIController::Instance->goldText->text(), "9,223,372,036,854,775,807");
    size_t at = 0;
    for (int y = 16; y < 104; y += 4, ++at) EXPECT_EQ(field.ReadPixel({492, float(y)}), small[at]) << "gold spills over at y " << y;
}

}  // namespace
}  // namespace game
