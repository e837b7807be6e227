#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Renderer.h"
#include "game/core/Game.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

TEST(MainSceneLookTest, Screenshot) {
    MainSceneHarness field({.draw = true});
    for (int number = 0; number < 10; ++number) field.PlaceUnit(number, {-2.6f + 0.6f * float(number), -1.0f - float(number % 3), 0});
    field.Step(8);
    const auto path = std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / "main-scene.png";
    ASSERT_TRUE(field.SavePng(path.string()));
}

}  // namespace
}  // namespace game
