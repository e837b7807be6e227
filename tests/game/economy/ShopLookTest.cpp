#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "game/core/Game.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ShopPanelBuilder.h"

namespace game {
namespace {

// Every shop drawn in both languages, kept as shop-<n>-<locale>.png in the build folder for a person to
// look at: the panel covers the field between the monster and the bottom bar, and its first row is
// drawn inside the panel.
TEST(ShopLookTest, EveryShopIsDrawnOverTheFieldInBothLanguages) {
    for (const std::string locale : {"en", "ko"}) {
        MainSceneHarness field({.draw = true, .locale = locale});
        field.PauseSpawning();
        Game& game = field.game();
        game.SetGold(5'000);
        game.SetGem(40);
        for (int number = 0; number < 6; ++number) {
            game.HeroProfiles[std::size_t(number)].Found = true;
            ShopManager::Instance->GetUnitItemByIndex(number)->ApplyShopItemData(false);
        }
        field.Step(3);  // the stage's toast has gone
        const engine::Vector2 inPanel{ShopPanelBuilder::PANEL.x + 12, ShopPanelBuilder::PANEL.y + 300};
        field.SavePng((std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / "shop-closed.png").string());
        const engine::Color32 fieldPixel = field.ReadPixel(inPanel);
        for (std::size_t shop = 0; shop < ShopManager::Instance->shopPanels.size(); ++shop) {
            ShopManager::Instance->ToggleShop(ShopManager::Instance->shopPanels[shop]);
            field.RunFrames(2);
            const std::string name = "shop-" + std::to_string(shop) + "-" + locale + ".png";
            ASSERT_TRUE(field.SavePng((std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / name).string()));
            EXPECT_NE(field.ReadPixel(inPanel), fieldPixel) << name;
        }
    }
}

}  // namespace
}  // namespace game
