/*
 * Runs a real store on a real file and checks the result from outside: through a reopened store, a
 * second SQLite connection, or the raw bytes. The fixture gives a test an empty folder under
 * XDG_DATA_HOME, which must be set. Many tests keep the store in an inner scope, because closing
 * it writes what is pending and leaves a complete main file that can then be reopened or damaged
 * on purpose. Damage is judged by two things: which values come back, and how many files were set
 * aside.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/PackedText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are written when this
// returns.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What another connection sees in the file right now.
std::string committedText(const std::string& path, const std::string& key) {
    // A separate read-only connection sees committed data, including commits still in the
    // write-ahead log, and none of the values the store merely holds in memory.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC);
    std::string value;
    // A missing key, a missing table or a locked file all end up as an empty string, so a caller
    // that polls can simply try again.
    if (sqlite3_step(select) == SQLITE_ROW) {
        // The column type tells how to read the value: a blob is packed, text is stored as it is.
        const bool packed = sqlite3_column_type(select, 0) == SQLITE_BLOB;
        value.assign(static_cast<const char*>(sqlite3_column_blob(select, 0)), sqlite3_column_bytes(select, 0));
        if (packed) value = PackedText::FromBlob(value, key);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

// The page size in a file's header (big-endian at byte 16), once its log is checkpointed.
std::size_t pageSizeOf(const std::string& path) {
    // The file must hold at least 18 bytes. Example: bytes 08 00 give 8 * 256 + 0 = 2048.
    const std::string header = readFile(path).substr(0, 18);
    return static_cast<uint8_t>(header[16]) << 8 | static_cast<uint8_t>(header[17]);
}

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(std::getenv("XDG_DATA_HOME")) /
                  ("store-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / KeyValueStore::FILE_NAME).string();
    }

    // The store puts ".corrupt-" in the name of a file it sets aside, so the number found tells
    // how often it judged a file damaged.
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(KeyValueStoreTest, KeepsValuesAcrossReopen) {
    const std::string big(50'000, 'r');
    // The length is given because the constructor would otherwise stop at the NUL: 3 + 1 + 6 = 10
    // bytes.
    const std::string binary("nul\0inside", 10);
    {
        KeyValueStore store(path_);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("max", std::numeric_limits<int64_t>::max());
        store.SetInt("min", std::numeric_limits<int64_t>::min());
        store.SetString("empty", "");
        store.SetString("hangul", "영웅 합치기");
        store.SetString("binary", binary);
        store.SetString("big", big);
        // The key changes from a number to text within one batch; the later kind has to replace
        // the earlier one, not sit beside it.
        store.SetInt("replaced", 1);
        store.SetString("replaced", "now text");
        store.Save();
    }
    KeyValueStore store(path_);
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(store.HasKey("empty"));
    // A default other than "" tells a stored empty string from a missing key.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("hangul"), "영웅 합치기");
    EXPECT_EQ(store.GetString("binary"), binary);
    EXPECT_EQ(store.GetString("big"), big);
    EXPECT_EQ(store.GetString("replaced"), "now text");
    // The other kind of value, or no value, reads as the default.
    EXPECT_EQ(store.GetInt("replaced", -5), -5);
    EXPECT_EQ(store.GetString("max", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    EXPECT_FALSE(store.HasKey("absent"));
}

TEST_F(KeyValueStoreTest, ChangesNotYetSavedAreWrittenWhenTheStoreCloses) {
    {
        KeyValueStore store(path_);
        store.SetInt("unsaved", 3);
    }
    // The temporary store opens, reads and closes within this statement, after the one above has
    // been destroyed.
    EXPECT_EQ(KeyValueStore(path_).GetInt("unsaved"), 3);
}

TEST_F(KeyValueStoreTest, DeletedKeysStayDeleted) {
    {
        KeyValueStore store(path_);
        store.SetInt("CLOUD_SIGN", 1);
        store.SetString("LOCALE", "ko");
        store.SetInt("again", 1);
        // The rows must be in the file before the deletes, or the deletes would merely cancel
        // values that were still waiting.
        store.SaveBlocking();

        store.DeleteKey("CLOUD_SIGN");
        store.DeleteKey("LOCALE");
        store.DeleteKey("never-there");
        // Deleted and set again before the next save: the later set has to win over the pending
        // delete.
        store.DeleteKey("again");
        store.SetInt("again", 2);
        EXPECT_FALSE(store.HasKey("CLOUD_SIGN"));
        EXPECT_EQ(store.GetInt("CLOUD_SIGN", 0), 0);
        EXPECT_FALSE(store.HasKey("LOCALE"));
        EXPECT_TRUE(store.HasKey("again"));
        store.Save();
    }
    KeyValueStore store(path_);
    EXPECT_FALSE(store.HasKey("CLOUD_SIGN"));
    EXPECT_FALSE(store.HasKey("LOCALE"));
    EXPECT_FALSE(store.HasKey("never-there"));
    EXPECT_EQ(store.GetInt("again"), 2);
}

TEST_F(KeyValueStoreTest, SavesThatPileUpCommitTheLatestValues) {
    {
        KeyValueStore store(path_);
        for (int i = 1; i <= 2000; ++i) {
            store.SetInt("counter", i);
            store.SetString("record", "record " + std::to_string(i) + std::string(5'000, '.'));
            // The delete lands between two sets of the same key, so neither it nor an older record
            // may show up after save 2000.
            if (i == 1000) store.DeleteKey("record");
            store.Save();
        }
        EXPECT_TRUE(store.SaveBlocking());
        // Checked while the store is still open, so the commit cannot be the one made on closing.
        EXPECT_EQ(committedText(path_, "record"), "record 2000" + std::string(5'000, '.'));
    }
    KeyValueStore store(path_);
    EXPECT_EQ(store.GetInt("counter"), 2000);
}

TEST_F(KeyValueStoreTest, BlockingSaveIsInTheFileWhenItReturns) {
    KeyValueStore store(path_);
    for (const char* value : {"first", "second", "third"}) {
        store.SetString("PERSISTENT_DATA", value);
        ASSERT_TRUE(store.SaveBlocking());
        EXPECT_EQ(committedText(path_, "PERSISTENT_DATA"), value);
    }
    EXPECT_TRUE(store.SaveBlocking()) << "a blocking save with nothing new returns at once";
}

TEST_F(KeyValueStoreTest, SaveReachesTheFileWithoutAnyoneWaiting) {
    // Polls the file for up to ten seconds. Nothing in this test calls SaveBlocking, so the value
    // can arrive only through the background writer.
    const auto committedSoon = [&](const std::string& expected) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (committedText(path_, "PERSISTENT_DATA") != expected) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    };
    KeyValueStore store(path_);
    store.SetString("PERSISTENT_DATA", "while saves keep coming");
    store.Save();
    EXPECT_TRUE(committedSoon("while saves keep coming"));

    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the writer goes to sleep
    store.SetString("PERSISTENT_DATA", "after a quiet spell");
    store.Save();
    EXPECT_TRUE(committedSoon("after a quiet spell"));
}

TEST_F(KeyValueStoreTest, SavesKeepComingButCommitsComeAtABoundedRate) {
    KeyValueStore store(path_);
    const auto start = std::chrono::steady_clock::now();
    int saves = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600)) {
        store.SetInt("gold", ++saves);
        store.Save();  // a save after every hit, at a few hundred hits a second
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The time is measured after the loop, so a slow machine raises the bound along with the
    // chance for more commits. Example: 0.6 s gives 0.6 / 0.3 + 1.5 = 3.5, so three commits pass
    // and four fail.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // At most one commit per 0.3 s, plus the first one at once.
    EXPECT_LE(double(store.Commits()), seconds / 0.3 + 1.5) << saves << " saves";
    EXPECT_GE(store.Commits(), 1u) << "saves that keep coming still reach the file";
    ASSERT_TRUE(store.SaveBlocking());
    EXPECT_EQ(KeyValueStore(path_).GetInt("gold"), saves) << "the newest value is committed";
}

TEST_F(KeyValueStoreTest, ValuesSetAgainUnchangedAreNotCommittedAgain) {
    KeyValueStore store(path_);
    store.SetString("record", std::string(5'000, 'r'));
    store.SetInt("gold", 10);
    ASSERT_TRUE(store.SaveBlocking());
    // Read after a blocking save, when nothing is pending; from here on any further commit is one
    // too many.
    const uint64_t commits = store.Commits();
    for (int frame = 0; frame < 5; ++frame) {
        store.SetString("record", std::string(5'000, 'r'));
        store.SetInt("gold", 10);
        store.Save();
    }
    ASSERT_TRUE(store.SaveBlocking());
    EXPECT_EQ(store.Commits(), commits) << "nothing changed, nothing written";

    store.SetInt("gold", 11);
    ASSERT_TRUE(store.SaveBlocking());
    // Exactly one more: the blocking save commits the changed value once, and the unchanged record
    // causes no commit of its own.
    EXPECT_EQ(store.Commits(), commits + 1);
    EXPECT_EQ(KeyValueStore(path_).GetInt("gold"), 11);
}

TEST_F(KeyValueStoreTest, CommitThatFailsIsRetriedByTheNextSave) {
    KeyValueStore store(path_);
    store.SetInt("gold", 1);
    ASSERT_TRUE(store.SaveBlocking());

    // Another connection holds the write lock until the store gives up waiting.
    sqlite3* other = nullptr;
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, so the store's
    // commit cannot get it.
    sqlite3_open(path_.c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("gold", 2);
    EXPECT_FALSE(store.SaveBlocking());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // No value is set again before this save, so 2 can reach the file only if the store kept the
    // change whose commit failed.
    EXPECT_TRUE(store.SaveBlocking());
    EXPECT_EQ(KeyValueStore(path_).GetInt("gold"), 2) << "the change that failed was kept and committed";
}

TEST_F(KeyValueStoreTest, UnreadableFileIsKeptAsideAndANewOneStarted) {
    // The bytes do not start with SQLite's file header, so SQLite refuses to treat them as a
    // database.
    const std::string garbage = "this is no database, just bytes the player must not lose" + std::string(5000, '\x7f');
    writeFile(path_, garbage);
    const fs::path log = folder_ / "log.txt";
    Log::SetFile(log.string());
    {
        KeyValueStore store(path_);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("PERSISTENT_DATA"));
        store.SetString("PERSISTENT_DATA", "fresh");
    }
    Log::SetFile("");

    const auto aside = SetAsideFiles();
    // An ASSERT, because the lines below use the first element.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), garbage);
    EXPECT_NE(readFile(log).find(aside[0].string()), std::string::npos) << "the log names where the file went";
    EXPECT_EQ(KeyValueStore(path_).GetString("PERSISTENT_DATA"), "fresh");
}

TEST_F(KeyValueStoreTest, DamagedFileIsKeptAsideWithTheRowsThatCouldBeRead) {
    {
        KeyValueStore store(path_);
        store.SetInt("gold", 2000);
        store.SetString("PERSISTENT_DATA", std::string(50'000, 'p'));
    }
    // Page 3 is the key index; the table itself stays readable.
    {
        // The store above is closed by now, so its log is checkpointed and both the header and
        // page 3 are in the main file.
        const std::size_t pageSize = pageSizeOf(path_);
        std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
        // Pages count from 1, so page 3 starts after two whole pages: at 2048 bytes a page, that
        // is byte 4096. Opening for both reading and writing overwrites in place; output alone
        // would empty the file.
        file.seekp(2 * pageSize);
        file << std::string(pageSize, '\xab');
    }
    {
        KeyValueStore store(path_);
        EXPECT_EQ(store.GetInt("gold"), 2000);
        EXPECT_EQ(store.GetString("PERSISTENT_DATA"), std::string(50'000, 'p'));
    }
    // The damaged file was set aside although its rows were saved, and the reopening below must
    // not add a second one.
    EXPECT_EQ(SetAsideFiles().size(), 1u);
    KeyValueStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("gold"), 2000) << "the rows were written to the new file";
    EXPECT_EQ(SetAsideFiles().size(), 1u) << "the new file is sound";
}

// SQLite refuses a file whose header is gone, yet the rows are still in its pages: they come back.
TEST_F(KeyValueStoreTest, FileWithADamagedHeaderGivesBackItsRowsFromItsPages) {
    std::string record;
    // The numbers rise along the text, so an overflow page that is lost, repeated or out of order
    // changes the result.
    for (int i = 0; record.size() < 60'000; ++i) record += "{\"Gold\":" + std::to_string(i) + "},";
    {
        KeyValueStore store(path_);
        store.SetInt("gold", 2000);
        // Negative and too large for 32 bits, so reading from the pages has to handle wide signed
        // integers.
        store.SetInt("debt", -123456789012);
        store.SetString("PERSISTENT_DATA", record);
        store.SetString("PERSISTENT_DATA_BACKUP_0", "older");
    }
    {
        std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
        // Written over the first 100 bytes in place; the page size is lost with them, while the
        // rows behind stay untouched.
        file << std::string(100, '\0');  // the whole file header
    }
    KeyValueStore store(path_);
    EXPECT_EQ(store.GetInt("gold"), 2000);
    EXPECT_EQ(store.GetInt("debt"), -123456789012);
    EXPECT_TRUE(store.GetString("PERSISTENT_DATA") == record) << "a value spread over many overflow pages";
    EXPECT_EQ(store.GetString("PERSISTENT_DATA_BACKUP_0"), "older");
    EXPECT_EQ(SetAsideFiles().size(), 1u);
}

TEST_F(KeyValueStoreTest, WithoutAFileValuesLiveInMemory) {
    writeFile(folder_ / "plain-file", "x");
    // Two ways to have no file: an empty path, and a path whose parent is a plain file, so the
    // folder cannot exist.
    for (const std::string& path : {std::string(), (folder_ / "plain-file" / "store.sqlite3").string()}) {
        SCOPED_TRACE(path);
        KeyValueStore store(path);
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("BGM_MUTED", 1);
        store.Save();
        EXPECT_EQ(store.GetInt("BGM_MUTED"), 1);
        // False although the value reads back: a blocking save promises that the value is on disk,
        // and here there is none.
        EXPECT_FALSE(store.SaveBlocking());
    }
}

TEST_F(KeyValueStoreTest, DefaultPathIsInTheDataFolder) {
    // A given folder is used directly; without one the path is built from XDG_DATA_HOME and two
    // folder levels.
    EXPECT_EQ(KeyValueStore::DefaultPath("/some/data"), "/some/data/store.sqlite3");
    const std::string perUser = KeyValueStore::DefaultPath();
    EXPECT_EQ(perUser, (fs::path(std::getenv("XDG_DATA_HOME")) / "Herofold" / "Herofold" / "store.sqlite3").string());
}

}  // namespace
}  // namespace engine
