// Loading the device's saved game: a first start, a good record and its backups, and an unreadable
// record kept aside (and a backup restored) before anything can overwrite it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <regex>

#include "engine/store/PackedText.h"
#include "game/save/CloudStorageFixture.h"
#include "game/save/LocalRecordKeeper.h"

namespace game {
namespace {

using LocalStorageTest = CloudStorageFixture;

// A complete, readable record in which only the gold varies. The tests both store this text and
// compare with it, which works because the same record gives the same text each time.
std::string RecordText(int64_t gold) {
    PersistentData record;
    record.Gold = gold;
    record.UnitData = {{1, 50, {1, 2, 0}, 0.5f}};
    return record.ToJson();
}

// The key the log names for the text kept aside.
std::string AsideKey(const std::string& log) {
    // Finds the first match in the whole log, so after two unreadable records it still names the
    // first key. Without a match the result is empty.
    std::smatch match;
    const std::regex line("kept under (PERSISTENT_DATA_UNREADABLE_[0-9TZ_]+)");
    return std::regex_search(log, match, line) ? match[1].str() : std::string();
}

TEST_F(LocalStorageTest, FirstStartLogsTheMissingRecordAndKeepsANewGame) {
    CloudManager::LoadFromLocal();
    // Records are compared through their JSON text, which covers all written fields at once.
    EXPECT_EQ(CloudManager::PersistentData.ToJson(), PersistentData().ToJson());
    EXPECT_NE(LogText().find("PERSISTENT_DATA is absent"), std::string::npos);
    // A new game that was not read from the store must not take up a backup slot.
    EXPECT_FALSE(store().HasKey(LocalRecordKeeper::BackupKey(0)));
}

TEST_F(LocalStorageTest, GoodRecordIsReadAndBecomesTheNewestBackupOnce) {
    store().SetString(CloudManager::PERSISTENT_DATA_KEY, RecordText(5000));
    CloudManager::LoadFromLocal();
    EXPECT_EQ(CloudManager::PersistentData.Gold, 5000);
    ASSERT_EQ(CloudManager::PersistentData.UnitData.size(), 1u);
    EXPECT_EQ(store().GetString(LocalRecordKeeper::BackupKey(0)), RecordText(5000));

    CloudManager::LoadFromLocal();  // the title scene built again
    // The second load finds the record equal to backup 0 and does not roll. Otherwise loading the
    // same game a few times would push out the older ones.
    EXPECT_FALSE(store().HasKey(LocalRecordKeeper::BackupKey(1))) << "the same record is not backed up twice";
}

TEST_F(LocalStorageTest, BackupsRollWithTheNewestFirst) {
    // Each load puts its record in slot 0 and moves the others up one. After gold 4 the slots hold
    // 4, 3 and 2; gold 1 has dropped out, as three are kept.
    for (int64_t gold : {1, 2, 3, 4}) {
        store().SetString(CloudManager::PERSISTENT_DATA_KEY, RecordText(gold));
        CloudManager::LoadFromLocal();
    }
    EXPECT_EQ(store().GetString(LocalRecordKeeper::BackupKey(0)), RecordText(4));
    EXPECT_EQ(store().GetString(LocalRecordKeeper::BackupKey(1)), RecordText(3));
    EXPECT_EQ(store().GetString(LocalRecordKeeper::BackupKey(2)), RecordText(2));
    EXPECT_FALSE(store().HasKey(LocalRecordKeeper::BackupKey(3)));
}

TEST_F(LocalStorageTest, UnreadableRecordIsKeptAsideAndANewGameStarts) {
    // Cut off in the middle of a value, as a partly written text would be.
    const std::string broken = R"({"Gold":12345,"Gem":)";
    store().SetString(CloudManager::PERSISTENT_DATA_KEY, broken);
    CloudManager::LoadFromLocal();

    EXPECT_EQ(CloudManager::PersistentData.ToJson(), PersistentData().ToJson());
    const std::string log = LogText();
    EXPECT_NE(log.find("The saved game cannot be read"), std::string::npos);
    const std::string aside = AsideKey(log);
    ASSERT_FALSE(aside.empty()) << log;
    EXPECT_EQ(store().GetString(aside), broken);
    EXPECT_FALSE(store().HasKey(CloudManager::PERSISTENT_DATA_KEY)) << "the next launch starts without it";

    // Kept again at the next launch's own key, the first one untouched.
    store().SetString(CloudManager::PERSISTENT_DATA_KEY, broken + " ");
    CloudManager::LoadFromLocal();
    EXPECT_EQ(store().GetString(aside), broken);
}

TEST_F(LocalStorageTest, UnreadableRecordGivesWayToTheNewestReadableBackup) {
    // The newest backup is itself unreadable, so the search has to go on to slot 1, whose gold 777
    // tells where the game came from.
    store().SetString(LocalRecordKeeper::BackupKey(0), "{damaged");
    store().SetString(LocalRecordKeeper::BackupKey(1), RecordText(777));
    store().SetString(CloudManager::PERSISTENT_DATA_KEY, "not a record");
    CloudManager::LoadFromLocal();

    EXPECT_EQ(CloudManager::PersistentData.Gold, 777);
    // The restored game is also written back as the main record, so the next launch reads it
    // directly.
    EXPECT_EQ(store().GetString(CloudManager::PERSISTENT_DATA_KEY), RecordText(777));
    EXPECT_EQ(store().GetString(AsideKey(LogText())), "not a record");
    EXPECT_NE(LogText().find("restored from PERSISTENT_DATA_BACKUP_1"), std::string::npos);
}

// Our writer writes every key: a text without one is not a whole record and must not start a new game.
TEST_F(LocalStorageTest, IncompleteRecordIsKeptAsideAndNeverBecomesABackup) {
    std::string nullGold = RecordText(5);
    // Gold is the first key written, so the first "5" in the text is its value and the result
    // begins with {"Gold":null.
    nullGold.replace(nullGold.find("5"), 1, "null");
    for (const std::string& incomplete : {std::string("{}"), nullGold}) {
        // Both keys are set anew for each text, so the second case does not depend on what the
        // first one left.
        store().SetString(LocalRecordKeeper::BackupKey(0), RecordText(777));
        store().SetString(CloudManager::PERSISTENT_DATA_KEY, incomplete);
        CloudManager::LoadFromLocal();
        EXPECT_EQ(CloudManager::PersistentData.Gold, 777) << incomplete;
        // Neither the incomplete text nor a second copy of the restored record may displace the
        // good backup.
        EXPECT_EQ(store().GetString(LocalRecordKeeper::BackupKey(0)), RecordText(777)) << incomplete;
        EXPECT_EQ(store().GetString(CloudManager::PERSISTENT_DATA_KEY), RecordText(777)) << incomplete;
    }
}

// The store keeps a record packed in its file; one damaged there reaches the game as the bytes stored,
// which it keeps aside like any other record it cannot read.
TEST_F(LocalStorageTest, DamagedPackedRecordIsKeptAsideAndTheNewestBackupRestored) {
    // Pack gives no result in a build without packing, and then there would be no packed value to
    // damage.
    if (!engine::PackedText::Pack(RecordText(5))) GTEST_SKIP() << "this build stores every value plain";
    const std::string path = (folder_ / "store.sqlite3").string();
    {
        // The block closes the store, so its values are in the file before SQLite opens that file
        // directly.
        engine::KeyValueStore file(path);
        file.SetString(CloudManager::PERSISTENT_DATA_KEY, RecordText(5));
        file.SetString(LocalRecordKeeper::BackupKey(0), RecordText(777));
    }
    std::string damaged;
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* select = nullptr;
        // The type condition matches a packed value only. A record stored as plain text gives no
        // row, and the check for an empty result below then stops the test.
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'PERSISTENT_DATA' AND typeof(value) = 'blob'", -1,
                           &select, nullptr);
        if (sqlite3_step(select) == SQLITE_ROW) {
            // Copied at once, because the pointer from SQLite is no longer valid after the
            // statement is finalized.
            damaged.assign(static_cast<const char*>(sqlite3_column_blob(select, 0)), sqlite3_column_bytes(select, 0));
        }
        sqlite3_finalize(select);
        ASSERT_FALSE(damaged.empty()) << "the record is stored packed";
        // Flips a single bit in the middle. The length stays the same, so the damage has to be
        // noticed from the content.
        damaged[damaged.size() / 2] ^= 0x20;
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db, "UPDATE kv SET value = ?1 WHERE key = 'PERSISTENT_DATA'", -1, &update, nullptr);
        // SQLITE_STATIC means SQLite makes no copy, so the buffer must stay unchanged until the
        // statement has run.
        sqlite3_bind_blob(update, 1, damaged.data(), static_cast<int>(damaged.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        sqlite3_finalize(update);
        sqlite3_close(db);
    }
    // The fixture's engine has an in-memory store, so it is replaced by one on the damaged file.
    // The manager is detached first, and the services are made last because they take the new
    // engine's main thread.
    CloudManager::SetGameServices(nullptr);
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine_->AddSystem<engine::StoreSystem>(path);
    MakeServices();

    CloudManager::LoadFromLocal();
    EXPECT_EQ(CloudManager::PersistentData.Gold, 777);
    EXPECT_NE(LogText().find("the packed value of PERSISTENT_DATA is damaged"), std::string::npos);
    // The raw packed bytes are compared inside EXPECT_TRUE, so a mismatch does not print binary
    // data.
    EXPECT_TRUE(store().GetString(AsideKey(LogText())) == damaged) << "the bytes stored are kept aside";
    EXPECT_EQ(store().GetString(CloudManager::PERSISTENT_DATA_KEY), RecordText(777));
}

TEST_F(LocalStorageTest, SavingWithoutAMainSceneWritesNothing) {
    CloudManager::PersistentData.Gold = 99;  // e.g. loaded from the cloud in the title scene
    // No scene has been loaded here, so there is no running game to save from and the store must
    // stay without a record.
    CloudManager::SaveToLocal();
    EXPECT_FALSE(store().HasKey(CloudManager::PERSISTENT_DATA_KEY));
}

}  // namespace
}  // namespace game
