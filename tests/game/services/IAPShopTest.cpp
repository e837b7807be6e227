#include "game/services/IAPShop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"
#include "engine/system/AppInfo.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/save/CloudManager.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ToastManager.h"
#include "platform/StandInPurchases.h"
#include "platform/TransactionLog.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;

const std::string PREFIX(engine::AppInfo::Identifier());

// XDG_DATA_HOME must be set, as the path is built straight from it. The fixture's tests share this
// one folder, so it is emptied before and after each.
std::filesystem::path Folder() { return std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "iap-shop-test"; }

// A fresh data folder with the stand-in store's file in it, kept across the scenes of one test.
class IAPShopTest : public testing::Test {
protected:
    IAPShopTest() {
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
    }
    ~IAPShopTest() override { std::filesystem::remove_all(Folder()); }

    // The main scene on a store file in the folder, with the stand-in store as its purchase service.
    std::unique_ptr<MainSceneHarness> Start() {
        // The old scene must go first, since it holds a bare pointer to the store that the lambda
        // below replaces. Without this it would live until the new scene was finished and
        // assigned.
        field.reset();
        auto started = std::make_unique<MainSceneHarness>(MainSceneHarness::Options{
            .services =
                [this](engine::Engine& engine, MainScene::Services& services) {
                    store = std::make_unique<platform::StandInPurchases>(Folder(), engine.mainThread(),
                                                                         IAPShop::StandInCatalog(PREFIX));
                    services.purchases = store.get();
                },
            .storePath = engine::KeyValueStore::DefaultPath(Folder().string()),
            .fromStore = true});
        return started;
    }
    static std::string Stored() { return engine::StoreSystem::Store().GetString(CloudManager::PERSISTENT_DATA_KEY); }
    // Reads the saved record and not the running game, so a grant that was not saved shows as a
    // difference.
    static int64_t StoredGems() {
        PersistentData record;
        record.AssignFromJson(Stored());
        return record.Gem;
    }
    static std::string Toast() { return ToastManager::Instance->toastText->text(); }
    // The transaction id marks a purchase as new or repeated, so a test that wants two grants must
    // pass two ids.
    static platform::Product Product(const std::string& suffix, const std::string& transaction = "T1") {
        return {PREFIX + suffix, "", "", transaction};
    }

    LogCapture log;
    std::unique_ptr<platform::StandInPurchases> store;
    std::unique_ptr<MainSceneHarness> field;
};

TEST_F(IAPShopTest, CompletedPurchaseAddsItsGemsTellsThePlayerAndIsStoredBeforeItIsAcknowledged) {
    field = Start();
    ASSERT_EQ(field->game().Gem(), 10);
    // Handed over as the store does, inside a frame, where saves otherwise wait for the frame's end: when
    // the answer is given, a second store over the same file must already read the gems.
    std::optional<PurchaseProcessingResult> answer;
    int64_t onDisk = 0;
    // Capturing by reference works because the frame run below carries out the posted work before
    // the locals end. If it did not run, answer would stay empty and the comparison would fail.
    field->engine().mainThread().Post([&] {
        answer = IAPShop::Instance->OnPurchaseComplete(Product(".gem7500"));
        engine::KeyValueStore disk(engine::KeyValueStore::DefaultPath(Folder().string()));
        PersistentData record;
        record.AssignFromJson(disk.GetString(CloudManager::PERSISTENT_DATA_KEY));
        onDisk = record.Gem;
    });
    field->RunFrames(1);
    EXPECT_EQ(answer, PurchaseProcessingResult::Complete);
    EXPECT_EQ(onDisk, 7510);
    EXPECT_EQ(field->game().Gem(), 7510);
    EXPECT_EQ(Toast(), "Purchase Complete 7,500 Gems!");
}

TEST_F(IAPShopTest, EachProductGrantsItsOwnAmountOnce) {
    field = Start();
    int64_t expected = field->game().Gem();
    int transaction = 0;
    // From a start of 10 the balance runs 1010, 8510, 23510, 93510. The ids T1 to T4 differ
    // because a reused one would count as already granted.
    for (const auto& [suffix, gems] : {std::pair{".gem1000", 1000}, {".gem7500", 7500}, {".gem15000", 15000},
                                       {".gem70000", 70000}}) {
        const platform::Product product = Product(suffix, "T" + std::to_string(++transaction));
        IAPShop::Instance->OnPurchaseComplete(product);
        expected += gems;
        EXPECT_EQ(field->game().Gem(), expected) << suffix;
        // The same purchase handed over again (the store never heard the first answer) is acknowledged only.
        EXPECT_EQ(IAPShop::Instance->OnPurchaseComplete(product), PurchaseProcessingResult::Complete);
        EXPECT_EQ(field->game().Gem(), expected) << suffix << " twice";
    }
    EXPECT_EQ(StoredGems(), expected);
}

TEST_F(IAPShopTest, UnknownProductChangesNothingStored) {
    field = Start();
    // The snapshot is taken after a few frames, so that saves made while starting do not count as
    // changes.
    field->RunFrames(3);
    const std::string before = Stored();
    const std::string grantedBefore = engine::StoreSystem::Store().GetString(IAPShop::GRANTED_PURCHASES_KEY);
    // Near misses such as a wrong amount, other letter case and another app's prefix: an id must
    // match as a whole.
    for (const std::string& id : {PREFIX + ".gem7501", PREFIX + ".GEM7500", std::string("other.app.gem7500"), std::string()}) {
        IAPShop::Instance->OnPurchaseComplete({id, "", "", "T9"});
        EXPECT_EQ(Toast(), "Unknown Item") << id;
    }
    EXPECT_EQ(field->game().Gem(), 10);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(engine::StoreSystem::Store().GetString(IAPShop::GRANTED_PURCHASES_KEY), grantedBefore);
}

// A transaction id read from the store's file that could not be told apart from others once kept.
TEST_F(IAPShopTest, PurchaseWithALineBreakInItsTransactionIdIsLeftWithTheStore) {
    field = Start();
    IAPShop::Instance->OnPurchaseComplete(Product(".gem1000", "T1"));
    // Granted ids are kept one to a line. Stored as it stands, this id would read back as T2 and
    // T3, and the real T3 below would then be acknowledged without its gems. Pending leaves the
    // balance at 10 + 1000.
    EXPECT_EQ(IAPShop::Instance->OnPurchaseComplete(Product(".gem1000", "T2\nT3")), PurchaseProcessingResult::Pending);
    EXPECT_EQ(field->game().Gem(), 1010);
    EXPECT_EQ(IAPShop::Instance->OnPurchaseComplete(Product(".gem1000", "T3")), PurchaseProcessingResult::Complete);
    EXPECT_EQ(field->game().Gem(), 2010) << "T3 was not taken for granted";
}

// The panel's price buttons are the store's purchase buttons; the store's sheet pays or fails.
TEST_F(IAPShopTest, PanelButtonBuysThroughTheStoreAndFailuresChangeNothing) {
    field = Start();
    IAPShop::Instance->OpenIAPShop();
    field->RunFrames(2);
    engine::GameObject* panel = IAPShop::Instance->IAPShopPanel;
    ASSERT_TRUE(panel->activeSelf());
    std::vector<engine::Button*> prices;
    // Price buttons are picked by object name and keep the panel's order: index 0 sells the 1000
    // gems, index 1 the 7500.
    for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject().name() == "Price") prices.push_back(button);
    }
    ASSERT_EQ(prices.size(), 4u);
    EXPECT_EQ(engine::Theme::CaptionOf(*prices[1]).text(), "$4.99") << "prices come from the store's catalog";

    prices[1]->onClick.Invoke();
    ASSERT_TRUE(store->PendingPurchase().has_value());
    EXPECT_EQ(store->PendingPurchase()->id, IAPShop::Instance->GEM_7500);
    // Two failures follow each other, one purchase cancelled and one confirmed but declined; the
    // balance must stay at 10 after both.
    store->CancelPurchase();
    store->SetFailures({.confirmFailsWith = PurchaseFailureReason::PaymentDeclined});
    prices[0]->onClick.Invoke();
    store->CompletePurchase();
    field->RunFrames(3);
    EXPECT_EQ(field->game().Gem(), 10);
    EXPECT_TRUE(panel->activeSelf()) << "a failed purchase leaves the panel open";
    EXPECT_NE(log.Text().find("[info] Buy Fail: " + IAPShop::Instance->GEM_7500 + " / Reason: userCancelled"),
              std::string::npos);
    EXPECT_NE(log.Text().find("[info] Buy Fail: " + IAPShop::Instance->GEM_1000 + " / Reason: paymentDeclined"),
              std::string::npos);

    store->SetFailures({});
    prices[0]->onClick.Invoke();
    store->CompletePurchase();
    field->RunFrames(3);
    EXPECT_EQ(field->game().Gem(), 1010);
    // A single entry shows that neither the cancelled nor the declined purchase was recorded as a
    // transaction.
    ASSERT_EQ(store->Transactions().size(), 1u);
    EXPECT_TRUE(store->Transactions()[0].delivered);
}

TEST_F(IAPShopTest, PurchasePaidWhileTheGameWasDownIsGrantedAtTheNextStart) {
    field = Start();
    field->RunFrames(2);
    store->Purchase(IAPShop::Instance->GEM_15000);
    store->CompletePurchase();  // paid; the game is gone before the store could hand it over
    // No frame runs between the payment and this reset, so the delivery, which needs the engine's
    // frames, cannot happen in this run.
    field.reset();
    store.reset();

    field = Start();
    field->RunFrames(3);
    EXPECT_EQ(field->game().Gem(), 15010);
    EXPECT_EQ(StoredGems(), 15010);
    EXPECT_TRUE(store->Transactions()[0].delivered);

    // A third start over the same files: the purchase is marked delivered by now, so the balance
    // must not reach 30010.
    field = Start();
    field->RunFrames(3);
    EXPECT_EQ(field->game().Gem(), 15010) << "granted once";
}

TEST_F(IAPShopTest, DamagedStoreFileIsKeptAsideAndTheStoreStillSells) {
    // The first text is cut off in the middle; the second is well-formed JSON but has a number
    // where the product id belongs.
    for (const char* damaged : {"{\"transactions\": [", "{\"transactions\": [{\"id\": \"T1\", \"productId\": 7}]}"}) {
        std::ofstream(Folder() / platform::TransactionLog::FILE_NAME) << damaged;
        field = Start();
        field->RunFrames(3);
        // Measured anew in each round, because the folder with the saved game is kept from one
        // round to the next.
        const int64_t gems = field->game().Gem();
        store->Purchase(IAPShop::Instance->GEM_1000);
        store->CompletePurchase();
        field->RunFrames(3);
        EXPECT_EQ(field->game().Gem(), gems + 1000) << damaged;
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            kept += entry.path().filename().string().rfind(std::string(platform::TransactionLog::FILE_NAME) + ".corrupt-", 0) == 0;
        }
        EXPECT_GE(kept, 1) << damaged;
        std::filesystem::remove(Folder() / platform::TransactionLog::FILE_NAME);
    }
}

// A store that cannot keep the grant: the store is told to hand the purchase over again.
TEST(IAPShopWithoutDiskTest, GrantThatCannotBeStoredIsLeftPending) {
    // No storePath is given, unlike in the fixture above, so the grant has no file to be kept in.
    MainSceneHarness field;
    // Complete would close a purchase whose gems exist in memory alone and would be lost with the
    // process.
    EXPECT_EQ(IAPShop::Instance->OnPurchaseComplete({IAPShop::Instance->GEM_1000, "", "", "T1"}),
              PurchaseProcessingResult::Pending);
}

}  // namespace
}  // namespace game
