// The store on a disk that fills up: the log stays small, a failed commit leaves the stored values as
// they were, and saving comes back by itself once there is room again, within the same run.
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "support/SmallFileSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t RECORD_BYTES = 40'000;

// A record of RECORD_BYTES that packs to about 60 %, as varied as a saved game's numbers: the store packs
// large values, and one letter repeated would shrink to nothing.
std::string Record(char seed) {
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::string record(RECORD_BYTES, '\0');
    for (char& letter : record) letter = static_cast<char>('a' + random() % 26);
    return record;
}

class KeyValueStoreDiskFullTest : public testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }
};

TEST_F(KeyValueStoreDiskFullTest, LogStaysSmallWhileSavesKeepComing) {
    const fs::path folder = fs::temp_directory_path() / ("herofold-wal-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / KeyValueStore::FILE_NAME).string();
    {
        KeyValueStore store(path);
        for (int i = 0; i < 300; ++i) {
            store.SetString("PERSISTENT_DATA", Record(static_cast<char>('a' + i % 26)));
            ASSERT_TRUE(store.SaveBlocking());
        }
        // SQLite's default lets the log reach 1,000 pages (4 MB) before it is checkpointed.
        EXPECT_LT(fs::file_size(path + "-wal"), 1'000'000u);
    }
    fs::remove_all(folder);
}

// A record and its three backups on a disk with half a megabyte: with the log bounded, every save fits.
TEST_F(KeyValueStoreDiskFullTest, SmallDiskTakesEverySave) {
    SmallFileSystem disk(512 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << SmallFileSystem::NO_MOUNT_MESSAGE;
    const std::string path = (disk.Folder() / KeyValueStore::FILE_NAME).string();
    {
        KeyValueStore store(path);
        for (int backup = 0; backup < 3; ++backup) {
            store.SetString("PERSISTENT_DATA_BACKUP_" + std::to_string(backup), Record('k'));
        }
        for (int i = 0; i < 200; ++i) {
            store.SetString("PERSISTENT_DATA", Record(static_cast<char>('a' + i % 26)));
            store.Save();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(store.SaveBlocking());
        EXPECT_FALSE(store.SavingFails());
    }
    EXPECT_TRUE(KeyValueStore(path).GetString("PERSISTENT_DATA") == Record('a' + 199 % 26));
}

TEST_F(KeyValueStoreDiskFullTest, FullDiskKeepsTheStoredValueAndSavingComesBackWhenThereIsRoom) {
    SmallFileSystem disk(400 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << SmallFileSystem::NO_MOUNT_MESSAGE;
    const std::string path = (disk.Folder() / KeyValueStore::FILE_NAME).string();
    const std::string before = Record('a');
    const std::string after = Record('b');
    {
        KeyValueStore store(path);
        store.SetString("PERSISTENT_DATA", before);
        ASSERT_TRUE(store.SaveBlocking());
        disk.Fill();
        store.SetString("PERSISTENT_DATA", after);
        EXPECT_FALSE(store.SaveBlocking());
        EXPECT_TRUE(store.SavingFails());

        disk.Free();
        // No further save is asked for: the writer retries by itself.
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (store.SavingFails() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(store.SavingFails());
    }
    EXPECT_TRUE(KeyValueStore(path).GetString("PERSISTENT_DATA") == after);

    // Full again, and the game quits before there is room: the value on disk is the last one that fit.
    {
        KeyValueStore store(path);
        disk.Fill();
        store.SetString("PERSISTENT_DATA", before);
        EXPECT_FALSE(store.SaveBlocking());
    }
    disk.Free();
    EXPECT_TRUE(KeyValueStore(path).GetString("PERSISTENT_DATA") == after);
}

// The next start on a disk that is still full: the stored game is read, and saving starts once there
// is room, without a restart.
TEST_F(KeyValueStoreDiskFullTest, StartOnAFullDiskReadsTheGameAndSavesOnceThereIsRoom) {
    SmallFileSystem disk(400 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << SmallFileSystem::NO_MOUNT_MESSAGE;
    const std::string path = (disk.Folder() / KeyValueStore::FILE_NAME).string();
    const std::string before = Record('a');
    const std::string after = Record('b');
    {
        KeyValueStore store(path);
        store.SetString("PERSISTENT_DATA", before);
    }
    disk.Fill();
    {
        KeyValueStore store(path);
        EXPECT_TRUE(store.GetString("PERSISTENT_DATA") == before) << "the stored game is read all the same";
        store.SetString("PERSISTENT_DATA", after);
        EXPECT_FALSE(store.SaveBlocking());
        EXPECT_TRUE(store.SavingFails());
        disk.Free();
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (store.SavingFails() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(store.SavingFails());
    }
    EXPECT_TRUE(KeyValueStore(path).GetString("PERSISTENT_DATA") == after);
}

}  // namespace
}  // namespace engine
