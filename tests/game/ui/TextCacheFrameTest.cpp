#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/SceneRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/core/Game.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/CollectionWindow.h"

namespace game {
namespace {

// The text cache's bound holds the most text one frame shows: with any shop or the book open, in
// either language, a frame drawn again renders no text and evicts none (a bound below one frame's
// text would render its labels again at every frame).
TEST(TextCacheFrameTest, TheFullestPanelsDrawAgainWithoutRenderingText) {
    for (const std::string locale : {"en", "ko"}) {
        MainSceneHarness field({.draw = true, .locale = locale});
        field.PauseSpawning();
        Game& game = field.game();
        game.SetGold(5'000'000);
        game.SetGem(4'000);
        for (std::size_t number = 0; number < game.HeroProfiles.size(); ++number) {
            game.HeroProfiles[number].Found = true;
            if (auto* item = ShopManager::Instance->GetUnitItemByIndex(int(number))) item->ApplyShopItemData(false);
        }
        field.Step(3);
        std::vector<std::pair<std::string, std::function<void()>>> panels;
        for (std::size_t shop = 0; shop < ShopManager::Instance->shopPanels.size(); ++shop) {
            panels.emplace_back("shop " + std::to_string(shop), [shop] { ShopManager::Instance->ToggleShop(ShopManager::Instance->shopPanels[shop]); });
        }
        panels.emplace_back("heroes' book", [] { CollectionWindow::Instance->OpenCollectionWindow(); });
        panels.emplace_back("monsters' book", [] { CollectionWindow::Instance->OpenEnemyCollection(); });
        engine::SceneRenderer& drawing = *engine::SceneRenderer::Current();
        for (const auto& [name, open] : panels) {
            open();
            field.RunFrames(2);
            drawing.DrawFrame(field.scene());
            const engine::TextRenderer::Statistics before = drawing.text()->Stats();
            drawing.DrawFrame(field.scene());
            const engine::TextRenderer::Statistics after = drawing.text()->Stats();
            EXPECT_EQ(after.textsRendered, before.textsRendered) << name << ", " << locale;
            EXPECT_EQ(after.textureEvictions, before.textureEvictions) << name << ", " << locale;
            EXPECT_GT(after.textureHits, before.textureHits) << name << ", " << locale << ": no text drawn";
        }
    }
}

}  // namespace
}  // namespace game
