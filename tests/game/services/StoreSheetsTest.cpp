// The gem store and the stand-in networks' and store's sheets in the real main scene, pressed as a
// player presses them, and drawn in both languages: the frames are kept as store-*.png in the build
// folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/PointerInput.h"
#include "engine/render/Color32.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/system/AppInfo.h"
#include "game/core/Game.h"
#include "game/save/GameServicesIds.h"
#include "game/services/AdIds.h"
#include "game/services/AdSheetSource.h"
#include "game/services/AdsManager.h"
#include "game/services/IAPShop.h"
#include "game/services/PurchaseSheetSource.h"
#include "game/services/StandInSheetHost.h"
#include "game/services/StandInSheetsBuilder.h"
#include "game/support/MainSceneHarness.h"
#include "platform/StandInAdObjectNetwork.h"
#include "platform/StandInGameServices.h"
#include "platform/StandInPurchases.h"

namespace game {
namespace {

// XDG_DATA_HOME must be set before the tests run: std::getenv returns null for an unset variable,
// and a path cannot be built from null.
std::filesystem::path Folder() { return std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "store-sheets-test"; }

class StoreSheetsTest : public testing::TestWithParam<const char*> {
protected:
    StoreSheetsTest()
        : field({.draw = true,
                 .services =
                     [this](engine::Engine& engine, MainScene::Services& services) {
                         // Emptied before use as well as in the destructor, so files left by an
                         // interrupted run cannot change what this one sees.
                         std::filesystem::remove_all(Folder());
                         std::filesystem::create_directories(Folder());
                         gameServices = std::make_unique<platform::StandInGameServices>(
                             Folder(), engine.mainThread(), GameServicesIds::StandInConfig());
                         ads = std::make_unique<platform::StandInAdObjectNetwork>(
                             Folder(), engine.mainThread(), AdIds::PRIMARY_NETWORK, AdIds::PrimaryAdUnits());
                         store = std::make_unique<platform::StandInPurchases>(
                             Folder(), engine.mainThread(), IAPShop::StandInCatalog(engine::AppInfo::Identifier()));
                         // The builder is given only the game services; ads and payments reach the
                         // same host through the two sources added below.
                         StandInSheetHost& sheets = StandInSheetsBuilder::Build(engine.scene(), *gameServices);
                         sheets.AddSource(std::make_unique<AdSheetSource>(ads->Network()));
                         sheets.AddSource(std::make_unique<PurchaseSheetSource>(*store));
                         // Only raw pointers go to the scene; the fixture keeps ownership.
                         services.primaryAds = ads.get();
                         services.purchases = store.get();
                     },
                 .locale = GetParam()}) {
        field.PauseSpawning();
        field.RunFrames(3);
    }
    ~StoreSheetsTest() override { std::filesystem::remove_all(Folder()); }

    // Puts the locale in the name so the two runs do not overwrite each other: "hud" under "ko"
    // becomes store-hud-ko.png.
    std::string Shot(const char* what) {
        return (std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / ("store-" + std::string(what) + "-" + GetParam() + ".png"))
            .string();
    }
    static StandInSheetHost& Sheets() { return *StandInSheetHost::Instance; }
    static std::string Caption(size_t button) { return engine::Theme::CaptionOf(*Sheets().Buttons().at(button)).text(); }
    // Fires the click event directly, with no pointer or raycast involved, so it does not prove
    // that a finger could reach the button.
    static void Press(size_t button) { Sheets().Buttons().at(button)->onClick.Invoke(); }
    bool English() const { return std::string(GetParam()) == "en"; }

    // These three must stay above field. The callback assigns them while field is being
    // constructed, so they must already exist by then, and being destroyed after field they
    // outlast the scene that points at them.
    std::unique_ptr<platform::StandInGameServices> gameServices;
    std::unique_ptr<platform::StandInAdObjectNetwork> ads;
    std::unique_ptr<platform::StandInPurchases> store;
    MainSceneHarness field;
};

// The whole road of a gem purchase as a player takes it: the "+" on the HUD's gem, a price, the sheet.
TEST_P(StoreSheetsTest, GemStoreAndPaymentSheet) {
    field.Step(2.5f);  // past the first monster's toast
    ASSERT_TRUE(field.SavePng(Shot("hud")));
    // A tap on the gem count, through the pointer as a finger would.
    const engine::Vector2 gems{560, 34};  // the gem count, top right of the HUD
    engine::PointerInput::Instance().PointerDown(gems);
    // A frame between press and release lets the input systems see the finger down before it
    // lifts.
    field.RunFrames(1);
    engine::PointerInput::Instance().PointerUp(gems);
    field.RunFrames(2);
    ASSERT_TRUE(IAPShop::Instance->IAPShopPanel->activeSelf());
    ASSERT_TRUE(field.SavePng(Shot("gem-store")));
    // The three channels add up to at most 765, so a sum above 600 means a nearly white pixel at
    // this point.
    const engine::Color32 window = field.ReadPixel({360, 640});
    EXPECT_GT(window.r + window.g + window.b, 600) << "the store's window is drawn over the field";

    // Starts the purchase at the store itself, not through a price button in the panel.
    store->Purchase(IAPShop::Instance->GEM_7500);
    field.RunFrames(2);
    ASSERT_TRUE(Sheets().IsShowing());
    EXPECT_NE(Sheets().Shown()->message.find(English() ? "7,500 Gems" : "보석 7,500개"), std::string::npos);
    EXPECT_NE(Sheets().Shown()->message.find("$4.99"), std::string::npos);
    ASSERT_TRUE(field.SavePng(Shot("payment-sheet")));
    // Button 1 confirms the payment; button 0, used further down, cancels it.
    Press(1);
    field.RunFrames(3);
    EXPECT_FALSE(Sheets().IsShowing());
    // The 7,500 bought on top of the 10 gems held before.
    EXPECT_EQ(field.game().Gem(), 7510);
    ASSERT_TRUE(field.SavePng(Shot("purchased")));

    store->Purchase(IAPShop::Instance->GEM_1000);
    field.RunFrames(2);
    Press(0);  // cancel
    field.RunFrames(3);
    EXPECT_FALSE(Sheets().IsShowing());
    // Had the cancelled purchase paid out, this would read 8,510.
    EXPECT_EQ(field.game().Gem(), 7510);
    EXPECT_TRUE(IAPShop::Instance->IAPShopPanel->activeSelf());
}

// The ad covers the screen and counts down; skipping before the end pays nothing, closing at the end pays.
TEST_P(StoreSheetsTest, AdSheetCountsDownToTheReward) {
    int paid = 0;
    AdsManager::Instance->ShowAd([&] { ++paid; });
    // The extra tenth puts the check past the one-second mark instead of right on it, where the
    // number shown could go either way.
    field.Step(1.1f);
    ASSERT_TRUE(Sheets().IsShowing());
    EXPECT_EQ(Sheets().Shown()->message, English() ? "Reward in 4 s" : "4초 후에 보상을 받습니다");
    EXPECT_EQ(Caption(0), English() ? "Skip" : "건너뛰기");
    ASSERT_TRUE(field.SavePng(Shot("ad-sheet")));
    Press(0);
    field.RunFrames(3);
    EXPECT_FALSE(Sheets().IsShowing());
    // Checked some frames after the sheet closes, so a reward delivered late through the queue
    // would still be caught.
    EXPECT_EQ(paid, 0);

    AdsManager::Instance->ShowAd([&] { ++paid; });
    // The second ad is watched for its whole length, again with a tenth to spare.
    field.Step(static_cast<float>(AdSheetSource::VIEW_SECONDS) + 0.1f);
    // At the end there is one button, and index 0, which was Skip during the countdown, now
    // carries Close.
    ASSERT_EQ(Sheets().Buttons().size(), 1u);
    EXPECT_EQ(Caption(0), English() ? "Close" : "닫기");
    ASSERT_TRUE(field.SavePng(Shot("ad-sheet-end")));
    Press(0);
    field.RunFrames(3);
    EXPECT_FALSE(Sheets().IsShowing());
    // One and not two: the first ad's callback has not fired belatedly along with the second's.
    EXPECT_EQ(paid, 1);
}

// Names the runs by locale, as in Locales/StoreSheetsTest.GemStoreAndPaymentSheet/ko; without the
// name generator they would end in 0 and 1.
INSTANTIATE_TEST_SUITE_P(Locales, StoreSheetsTest, testing::Values("en", "ko"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
