// A player on a device that runs out of space is told that progress is not being saved, once, and
// once more when saving works again.
#include "game/save/SaveStatusNotice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/Label.h"
#include "game/stages/EnemyGenerator.h"
#include "game/support/MainSceneHarness.h"
#include "game/ui/ToastManager.h"
#include "support/SmallFileSystem.h"

namespace game {
namespace {

const std::string& Toast() { return ToastManager::Instance->toastText->text(); }
bool ToastShown() { return ToastManager::Instance->toastPanel->activeSelf(); }
bool SavingFails() { return engine::StoreSystem::Store().SavingFails(); }

// The store's writer works in real time: play on, a frame every few milliseconds, until it has answered.
void PlayUntil(MainSceneHarness& field, bool failing) {
    for (int frame = 0; frame < 3000 && SavingFails() != failing; ++frame) {
        field.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    field.RunFrames(1);
}

TEST(SaveStatusNoticeTest, PlayerIsToldWhenSavingStopsAndWhenItWorksAgain) {
    SmallFileSystem disk(1024 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << SmallFileSystem::NO_MOUNT_MESSAGE;
    MainSceneHarness::Options options;
    options.storePath = engine::KeyValueStore::DefaultPath(disk.Folder().string());
    MainSceneHarness field(options);
    field.PlaceUnit(0, {0, -2, 0});
    // The hero's hits save the game; the monster outlives the test, so no stage toast comes between.
    EnemyGenerator::Instance->SetCurrentEnemyHealth(INT64_MAX / 2);
    field.Step(3);
    EXPECT_FALSE(ToastShown());

    disk.Fill();
    PlayUntil(field, true);
    ASSERT_TRUE(SavingFails());
    EXPECT_EQ(Toast(), "Progress is not being saved (check storage space)");
    field.Step(SaveStatusNotice::TOAST_SECONDS + 1);
    EXPECT_FALSE(ToastShown()) << "told once, not at every failed save";

    disk.Free();
    PlayUntil(field, false);
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(Toast(), "Progress is being saved again");
}

}  // namespace
}  // namespace game
