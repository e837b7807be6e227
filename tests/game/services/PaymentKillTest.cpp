// Gem purchases and rewarded ads, killed with SIGKILL at random moments, over and over: whatever moment
// the kill lands on, the stored game holds the gems of exactly the purchases it has granted (each
// granted once), every purchase the store counts as handed over is among them, and the gold the ads
// paid is never more than the views that were watched to their end. A last start hands over what is
// still waiting: then every paid purchase is granted exactly once. The game runs in a child (this test
// program started again with a helper test that buys and watches until it is killed).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"
#include "engine/system/AppInfo.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/scenes/MainScene.h"
#include "game/services/AdIds.h"
#include "game/services/AdsManager.h"
#include "game/services/IAPShop.h"
#include "platform/StandInAdNetwork.h"
#include "platform/StandInAdObjectNetwork.h"
#include "platform/StandInPurchases.h"
#include "platform/TransactionLog.h"

extern char** environ;

namespace game {
namespace {

// These two variables carry the parent's orders to the child: the first names the data folder, and
// the second asks for a last start merely by being set.
constexpr const char* DATA_DIR_VARIABLE = "HEROFOLD_PAYMENT_KILL_DATA_DIR";
constexpr const char* LAST_START_VARIABLE = "HEROFOLD_PAYMENT_KILL_LAST_START";
constexpr int READY_FD = 3;
// Split as 120 / 4 = 30 kills for each worker. The division drops a remainder, so KILLS should
// stay a multiple of WORKERS.
constexpr int KILLS = 120;
constexpr int WORKERS = 4;
// Both must equal the balances of a new game, since Check works out gems bought and ads paid as
// differences from them.
constexpr int64_t START_GEMS = 10;
constexpr int64_t START_GOLD = 2000;
constexpr auto LONGEST_PLAY = std::chrono::milliseconds(120);

std::string StorePath(const std::filesystem::path& folder) { return engine::KeyValueStore::DefaultPath(folder.string()); }

// The child: the main scene with the stand-in store and networks, buying gems and watching ads in turn
// until it is killed; or, as the last start, running until every waiting purchase is handed over.
TEST(PaymentKillChild, DISABLED_BuysAndWatchesUntilKilled) {
    const char* folderName = std::getenv(DATA_DIR_VARIABLE);
    if (!folderName) GTEST_SKIP() << "started only by PaymentKillTest";
    const std::filesystem::path folder(folderName);
    engine::Log::SetQuiet(true);
    engine::Engine engine({.headless = true, .seed = static_cast<uint32_t>(getpid())});
    // The store system comes before the scene, because the pause key and the saved game go through
    // it before the scene is loaded.
    engine.AddSystem<engine::StoreSystem>(StorePath(folder));
    engine.AddSystem<engine::TweenManager>();
    const std::string prefix(engine::AppInfo::Identifier());
    platform::StandInPurchases store(folder, engine.mainThread(), IAPShop::StandInCatalog(prefix));
    platform::StandInAdObjectNetwork primary(folder, engine.mainThread(), AdIds::PRIMARY_NETWORK, AdIds::PrimaryAdUnits());
    platform::StandInAdNetwork secondary(folder, engine.mainThread(),
                                         {AdIds::SECONDARY_NETWORK, AdIds::SecondaryPlacements(), true});
    MainScene::Register(engine, {.primaryAds = &primary, .secondaryAds = &secondary, .purchases = &store});
    engine::StoreSystem::Store().SetInt(UnitGenerator::PAUSE_SPAWN_KEY, 1);  // no heroes, so gold comes from ads only
    CloudManager::LoadFromLocal();
    engine.LoadScene(MainScene::NAME);
    engine.RunFrames(3);
    if (std::getenv(LAST_START_VARIABLE)) return;  // what waited is handed over; the store saves on the way out
    const char ready = 1;
    // One byte tells the parent that start-up is over, so that its random delay is spent on play.
    // If it cannot be written, the child ends.
    if (write(READY_FD, &ready, 1) != 1) return;

    std::mt19937 random(static_cast<uint32_t>(getpid()));
    const std::vector<platform::Product> products = store.Products();
    for (;;) {
        if (random() % 2 == 0) {
            store.Purchase(products[random() % products.size()].id);
            engine.RunFrames(1);
            store.CompletePurchase();
        } else {
            AdsManager::Instance->ShowAd([] {
                // A paid view adds exactly 1 gold and saves at once, so stored gold above
                // START_GOLD is the number of views paid.
                Game::Instance->SetGold(Game::Instance->Gold() + 1);
                CloudManager::SaveToLocal();
            });
            engine.RunFrames(1);
            // Both networks are told, because the manager chooses which one shows the ad.
            primary.Network().CompleteView();
            secondary.CompleteView();
        }
        // Runs 0, 1 or 2 frames. With 0 the next round can begin before the last purchase or view
        // is delivered, which gives the kill more states to land in.
        engine.RunFrames(static_cast<int>(random() % 3));
    }
}

// What the files say after a kill.
struct Stored {
    int64_t gems = 0;
    int64_t gold = 0;
    std::vector<std::string> granted;  // transaction ids the stored game has granted, in order
};

// Opens the file afresh and so sees what survived the kill. If no game was saved yet, the record
// keeps its defaults, which then have to match START_GEMS and START_GOLD.
Stored ReadStore(const std::filesystem::path& folder) {
    engine::KeyValueStore store(StorePath(folder));
    Stored stored;
    PersistentData record;
    if (store.HasKey(CloudManager::PERSISTENT_DATA_KEY)) {
        record.AssignFromJson(store.GetString(CloudManager::PERSISTENT_DATA_KEY));
    }
    stored.gems = record.Gem;
    stored.gold = record.Gold;
    std::istringstream lines(store.GetString(IAPShop::GRANTED_PURCHASES_KEY));
    for (std::string line; std::getline(lines, line);) stored.granted.push_back(line);
    return stored;
}

// A missing file counts as an empty object, so callers must test for their key. A file that exists
// but does not parse throws, so half-written text is not mistaken for an empty log.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in);
}

int CompletedViews(const std::filesystem::path& folder) {
    int completed = 0;
    for (const char* network : {AdIds::PRIMARY_NETWORK, AdIds::SECONDARY_NETWORK}) {
        const nlohmann::json log = ReadJson(folder / ("rewarded-ads-" + std::string(network) + ".json"));
        // Needed before the lookup below, as reading an absent key from a const json object is
        // undefined.
        if (!log.contains("adUnits")) continue;
        for (const auto& [unit, counts] : log["adUnits"].items()) completed += counts.at("completed").get<int>();
    }
    return completed;
}

// Runs the child once; kills it at a random moment after it is ready, unless it is the last start.
bool RunChild(const std::string& program, const std::filesystem::path& folder, std::mt19937& random, bool lastStart) {
    // The child signals through this pipe when it is ready. O_CLOEXEC keeps both ends out of
    // children that other workers spawn meanwhile; one of them could otherwise hold the write end
    // open and keep the read below from seeing the end.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], READY_FD);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    environment.push_back(std::string(DATA_DIR_VARIABLE) + "=" + folder.string());
    if (lastStart) environment.push_back(std::string(LAST_START_VARIABLE) + "=1");
    std::vector<char*> envp;
    // Pointers are taken after the last push_back, because growing the vector could move the
    // strings and leave the pointers dangling.
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=PaymentKillChild.DISABLED_BuysAndWatchesUntilKilled";
    std::string disabled = "--gtest_also_run_disabled_tests";
    std::string self = program;
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, so that a child dying before it is ready makes read
    // return 0 and not block for good.
    close(ends[1]);
    if (!spawned) {
        close(ends[0]);
        return false;
    }
    if (!lastStart) {
        char ready = 0;
        const bool started = read(ends[0], &ready, 1) == 1;
        if (started) {
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<int64_t>(0, std::chrono::microseconds(LONGEST_PLAY).count())(random)));
        }
        // Also sent to a child that did not report ready. If that one had already exited by
        // itself, its status says so and the function returns false.
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(ends[0]);
    std::error_code ignored;
    // A killed process cannot tidy up after itself, so the folder named by its process id is
    // removed here; failure is ignored.
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("herofold-test-" + std::to_string(child)),
                                ignored);
    // A last start must exit by itself with 0. Other runs must have died by a signal, since an
    // exit means the child stopped playing early.
    return lastStart ? WIFEXITED(status) && WEXITSTATUS(status) == 0 : WIFSIGNALED(status);
}

// The checks that hold at every moment; problems are added to the list.
void Check(const std::filesystem::path& folder, const std::map<std::string, int64_t>& gemsOf, bool everyPurchaseGranted,
           const std::string& when, std::vector<std::string>& problems) {
    const Stored stored = ReadStore(folder);
    const nlohmann::json purchases = ReadJson(folder / platform::TransactionLog::FILE_NAME);
    std::map<std::string, std::pair<std::string, bool>> transactions;  // id → product, delivered
    if (purchases.contains("transactions")) {
        for (const auto& t : purchases["transactions"]) {
            transactions[t.at("id").get<std::string>()] = {t.at("productId").get<std::string>(),
                                                           t.at("delivered").get<bool>()};
        }
    }
    int64_t grantedGems = 0;
    std::set<std::string> granted;
    for (const std::string& id : stored.granted) {
        // A repeated id is reported, yet its gems are still added below, so the sum follows the
        // granted list entry by entry.
        if (!granted.insert(id).second) problems.push_back(when + ": " + id + " granted twice");
        const auto found = transactions.find(id);
        if (found == transactions.end()) {
            problems.push_back(when + ": " + id + " granted but never paid");
            continue;
        }
        grantedGems += gemsOf.at(found->second.first);
    }
    // This is an equality at each kill, so gems and granted ids must reach the disk together. With
    // a 1000 and a 7500 purchase granted, 10 + 8500 = 8510 is expected.
    if (stored.gems != START_GEMS + grantedGems) {
        problems.push_back(when + ": " + std::to_string(stored.gems) + " gems stored for " +
                           std::to_string(START_GEMS + grantedGems) + " granted");
    }
    for (const auto& [id, transaction] : transactions) {
        // A paid purchase may lack its grant while it is undelivered. Once it is delivered, or
        // after the last start, it may not.
        if ((transaction.second || everyPurchaseGranted) && !granted.count(id)) {
            problems.push_back(when + ": " + id + " paid" + (transaction.second ? " and acknowledged" : "") +
                               " but not granted");
        }
    }
    const int views = CompletedViews(folder);
    // One-sided, as a kill may fall between the counting of a view and its pay. Gold 2005 passes
    // with 6 views; with 4 it is reported as 5 payments.
    if (stored.gold - START_GOLD > views) {
        problems.push_back(when + ": ads paid " + std::to_string(stored.gold - START_GOLD) + " times for " +
                           std::to_string(views) + " watched views");
    }
}

TEST(PaymentKillTest, EveryPaidPurchaseIsGrantedOnceAndEveryViewPaysAtMostOnce) {
    char self[4096];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    const std::string program(self, static_cast<std::size_t>(length));
    const std::string prefix(engine::AppInfo::Identifier());
    std::map<std::string, int64_t> gemsOf;
    for (const platform::Product& product : IAPShop::StandInCatalog(prefix)) {
        gemsOf[product.id] = *IAPShop(prefix).GemsOf(product.id);
    }

    std::mutex mutex;
    std::vector<std::string> problems;
    int kills = 0;
    int purchases = 0;
    int views = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < WORKERS; ++w) {
        // w is copied because the loop changes it while threads run; the rest is shared by
        // reference and lives past the join.
        workers.emplace_back([&, w] {
            const auto folder = std::filesystem::temp_directory_path() /
                                ("herofold-payment-kill-" + std::to_string(getpid()) + "-" + std::to_string(w));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            std::mt19937 random(static_cast<uint32_t>(4321 + w));
            std::vector<std::string> found;
            // The folder is kept from kill to kill, so each child starts from what the last one
            // left behind.
            for (int i = 0; i < KILLS / WORKERS; ++i) {
                if (!RunChild(program, folder, random, false)) found.push_back("a child did not run until killed");
                Check(folder, gemsOf, false, "worker " + std::to_string(w) + " kill " + std::to_string(i + 1), found);
            }
            if (!RunChild(program, folder, random, true)) found.push_back("the last start failed");
            Check(folder, gemsOf, true, "worker " + std::to_string(w) + " at the end", found);
            const nlohmann::json paid = ReadJson(folder / platform::TransactionLog::FILE_NAME);
            std::lock_guard lock(mutex);
            kills += KILLS / WORKERS;
            purchases += paid.contains("transactions") ? static_cast<int>(paid["transactions"].size()) : 0;
            views += CompletedViews(folder);
            problems.insert(problems.end(), found.begin(), found.end());
            std::filesystem::remove_all(folder);
        });
    }
    for (std::thread& worker : workers) worker.join();

    std::printf("kills %d; %d purchases paid, %d ad views watched\n", kills, purchases, views);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    EXPECT_GE(kills, 100);
    // With nothing bought or watched the checks above would pass without proving much, so
    // purchases and views must each exceed half the kills: more than 60 for 120.
    EXPECT_GT(purchases, kills / 2) << "the kills landed among purchases";
    EXPECT_GT(views, kills / 2) << "the kills landed among ad views";
}

}  // namespace
}  // namespace game
