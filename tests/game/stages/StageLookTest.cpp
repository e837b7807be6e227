#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Color32.h"
#include "game/core/Game.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

struct StageShot {
    int stage;                 // 0-based index
    std::vector<int> heroes;   // hero numbers on the field
};

// The main scene at stages 1, 10, 50 and 100 with weak, middling and strong heroes, kept as
// stage-<n>.png in the build folder for a person to look at. The backdrop follows the stage
// range, so the sky above the monster changes from the first stages to the last.
TEST(StageLookTest, StagesShowTheirMonsterAndBackdrop) {
    const std::vector<StageShot> shots{{0, {0, 1, 2, 3}}, {9, {6, 8, 10, 12}}, {49, {18, 22, 26, 30}}, {99, {33, 36, 38, 39}}};
    std::vector<engine::Color32> skies;
    for (const StageShot& shot : shots) {
        PersistentData record;
        record.EnemyNumber = shot.stage;
        MainSceneHarness field({.draw = true, .record = record});
        field.PauseSpawning();
        Game& game = field.game();
        ASSERT_EQ(EnemyGenerator::Instance->CurrentEnemyNumber, shot.stage);
        const std::vector<engine::Vector3> places{{-2.2f, -1.2f, 0}, {0.8f, -0.6f, 0}, {-0.6f, -3.0f, 0}, {2.2f, -2.6f, 0}};
        for (size_t i = 0; i < shot.heroes.size(); ++i) {
            ASSERT_LT(size_t(shot.heroes[i]), game.HeroProfiles.size());
            game.HeroProfiles[size_t(shot.heroes[i])].AttackingLock = true;
            field.PlaceUnit(shot.heroes[i], places[i]);
        }
        field.Step(2.5f);  // past the stage's intro toast
        const std::string name = "stage-" + std::to_string(shot.stage + 1) + ".png";
        ASSERT_TRUE(field.SavePng((std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / name).string()));
        skies.push_back(field.ReadPixel({680, 330}));
    }
    auto difference = [](engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    EXPECT_GT(difference(skies.front(), skies.back()), 60);
}

}  // namespace
}  // namespace game
