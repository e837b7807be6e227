// Large text values are stored packed: they read back exactly, a damaged one is reported and read as it
// is stored (never a crash, never a reason to set the file aside), and a file written before values were
// packed (every text a TEXT row, SQLite's default pages) reads exactly as it was written, then moves to
// the store's smaller pages.
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/store/PackedText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "support/SmallFileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The check of the log in the damaged-value test spells this key out, so the two must be changed
// together.
constexpr const char* RECORD_KEY = "PERSISTENT_DATA";

// A missing file reads as an empty string, so LogText is simply empty when nothing was logged.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Like a saved game: the same keys again and again around numbers that differ.
std::string recordLike(std::size_t bytes) {
    // The size is a lower bound: the loop ends with the first entry that reaches it, and the
    // closing brackets come on top. The same size gives the same text each time, so tests call
    // this again to get the expected value.
    std::string text = "{\"UnitData\":[";
    for (int i = 0; text.size() < bytes; ++i) {
        text += "{\"Number\":" + std::to_string(i % 24) + ",\"Position\":{\"x\":" + std::to_string(i * 0.37) +
                ",\"y\":" + std::to_string(i * -0.11) + ",\"z\":0},\"RemainAttackTime\":0." +
                std::to_string(i * 7919 % 1000) + "},";
    }
    return text + "]}";
}

// The fixed seed makes the bytes the same in every run. Bytes this irregular do not get smaller
// when packed, which is what the tests use them for.
std::string randomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The file as another program sees it, through SQLite itself.
class RawFile {
public:
    // Opening creates the database when it does not exist, which writeAsBefore relies on. The
    // object owns the connection; a copy would close it twice, so copying is deleted.
    explicit RawFile(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawFile() { sqlite3_close(db_); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    sqlite3* Db() { return db_; }

    // "text", "blob", "integer", or empty when the key is absent.
    std::string Kind(const std::string& key) { return Column("SELECT typeof(value) FROM kv WHERE key = ?1", key); }
    // The bytes as they lie in the row, still packed if the store packed them.
    std::string Stored(const std::string& key) { return Column("SELECT value FROM kv WHERE key = ?1", key); }
    std::string PageSize() { return Column("PRAGMA page_size", {}); }

    // This is an UPDATE, so the key must already be in the table; for an absent key the step still
    // ends with SQLITE_DONE and nothing changes.
    void SetBlob(const std::string& key, const std::string& bytes) {
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db_, "UPDATE kv SET value = ?2 WHERE key = ?1", -1, &update, nullptr);
        sqlite3_bind_text(update, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(update, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        sqlite3_finalize(update);
    }

private:
    std::string Column(const char* sql, const std::string& key) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &select, nullptr);
        if (!key.empty()) sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value;
        if (sqlite3_step(select) == SQLITE_ROW) {
            // SQLite turns an integer into its decimal text here, so a page size comes back as
            // "2048". For a value of zero length it returns null, which the next line replaces
            // with "".
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 0));
            value.assign(bytes ? bytes : "", sqlite3_column_bytes(select, 0));
        }
        sqlite3_finalize(select);
        return value;
    }

    sqlite3* db_ = nullptr;
};

// Writes rows as the store did before it packed values: SQLite's default pages, a write-ahead log,
// every text bound as TEXT. With leaveLog the files are copied while the log still holds the commit,
// as a killed game leaves them.
void writeAsBefore(const std::string& path, const StoreRows& rows, bool leaveLog) {
    // The database is built under a second name, so that a copy can be taken while its connection
    // is still open.
    const std::string writing = path + ".writing";
    {
        RawFile file(writing);
        sqlite3* db = file.Db();
        // The ASSERTs in this helper return from the helper alone, and the test that called it
        // goes on with the failure recorded. They also need the function to return void.
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL;PRAGMA synchronous=NORMAL;PRAGMA secure_delete=OFF;"
                               "PRAGMA wal_autocheckpoint=32;PRAGMA journal_size_limit=131072;"
                               "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                               "BEGIN IMMEDIATE",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* upsert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert, nullptr);
        for (const auto& [key, value] : rows) {
            // Binding with a length keeps NUL bytes inside keys and values. SQLITE_STATIC makes no
            // copy, which is fine because the rows outlive the step.
            sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (const auto* number = std::get_if<int64_t>(&value)) {
                sqlite3_bind_int64(upsert, 2, *number);
            } else {
                const std::string& text = *std::get<std::shared_ptr<const std::string>>(value);
                sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            ASSERT_EQ(sqlite3_step(upsert), SQLITE_DONE);
            // A statement must be reset before it can be bound and run for the next row.
            sqlite3_reset(upsert);
        }
        sqlite3_finalize(upsert);
        ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        // The tests look for a move from 4096 to 2048 bytes, so the starting point is checked
        // here.
        ASSERT_EQ(file.PageSize(), "4096");
        if (leaveLog) {
            // Copied inside the scope, because closing the last connection checkpoints the log and
            // deletes it. The copy of the log must carry the name of its database plus "-wal", or
            // SQLite would not find it.
            ASSERT_TRUE(fs::exists(writing + "-wal"));
            fs::copy_file(writing, path);
            fs::copy_file(writing + "-wal", path + "-wal");
        }
    }
    // By now the connection is closed and the log has been folded into the file, so the file is
    // complete by itself.
    if (!leaveLog) fs::rename(writing, path);
    // After the rename there is nothing left to remove, and fs::remove does not treat that as an
    // error.
    fs::remove(writing);
}

StoreValue text(std::string value) { return std::make_shared<const std::string>(std::move(value)); }

class PackedValuesTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(std::getenv("XDG_DATA_HOME")) /
                  ("packed-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / KeyValueStore::FILE_NAME).string();
        Log::SetQuiet(true);
        // The log goes to a file because tests check what the store reported; it lies in the
        // test's own folder, so it starts empty.
        Log::SetFile((folder_ / "log.txt").string());
    }
    void TearDown() override {
        Log::SetFile("");
        Log::SetQuiet(false);
    }

    std::string LogText() const { return readFile(folder_ / "log.txt"); }

    std::size_t SetAsideFiles() const {
        std::size_t found = 0;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            found += entry.path().filename().string().find(".corrupt-") != std::string::npos;
        }
        return found;
    }

    // An empty folder and log, for the next case of a table.
    void Reset() {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Set again after the folder is recreated, since the log file was removed together with
        // the old folder.
        Log::SetFile((folder_ / "log.txt").string());
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(PackedValuesTest, ValuesReadBackExactlyPackedOrPlain) {
    struct Case {
        const char* key;
        std::string value;
        const char* storedAs;
    };
    // The first cases sit on both sides of the limit: one byte below SMALLEST_PACKED stays text,
    // exactly that size becomes a blob. The later ones are about content: bytes that do not shrink
    // stay text whatever their length, and a value that itself begins with the tag must come back
    // with it.
    const std::vector<Case> cases = {
        {"short", "ko", "text"},
        {"just below the packed size", std::string(PackedText::SMALLEST_PACKED - 1, 'a'), "text"},
        {"the packed size", std::string(PackedText::SMALLEST_PACKED, 'a'), "blob"},
        {"a saved game", recordLike(9'200), "blob"},
        {"a field of 500 heroes", recordLike(57'000), "blob"},
        {"a megabyte of one letter", std::string(1 << 20, 'r'), "blob"},
        {"hangul", [] {
             // Whole words are added until the size is reached, so no multi-byte letter is cut in
             // two.
             std::string names;
             while (names.size() < 2'000) names += "영웅 합치기 ";
             return names;
         }(),
         "blob"},
        {"bytes that do not pack", randomBytes(5'000), "text"},
        {"text that starts like a packed value", std::string(PackedText::TAG) + std::string(300, 'x'), "blob"},
        {"a packed value's bytes, stored as text", *PackedText::Pack(recordLike(3'000)), "text"},
        {"nul inside", std::string("nul\0inside", 10) + std::string(400, '\0'), "blob"},
    };
    {
        KeyValueStore store(path_);
        for (const Case& c : cases) store.SetString(c.key, c.value);
    }
    KeyValueStore store(path_);
    RawFile file(path_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
        EXPECT_TRUE(store.GetString(c.key) == c.value) << "it reads back as it was set";
        EXPECT_EQ(file.Kind(c.key), c.storedAs);
    }
    // A bound on the packing itself: more than 9,200 bytes of text must take fewer than 2,300 in
    // the file.
    EXPECT_LT(file.Stored("a saved game").size(), 9'200u / 4);
    // Text that looks packed but is not must not be reported as damaged either.
    EXPECT_EQ(LogText().find("damaged"), std::string::npos) << LogText();
}

TEST_F(PackedValuesTest, FileWrittenBeforePackingReadsExactlyAsItWasWritten) {
    // Two rows hold the tag or a whole packed value as plain TEXT. They must come back unchanged,
    // so the kind of the row has to decide about unpacking, not its first bytes.
    const StoreRows rows = {
        {RECORD_KEY, text(recordLike(9'200))},
        {"PERSISTENT_DATA_BACKUP_0", text(recordLike(9'100))},
        {"LOCALE", text("ko")},
        {"hangul", text("영웅 합치기")},
        {"empty", text("")},
        {"binary", text(std::string("nul\0inside", 10))},
        {"starts like a packed value", text(std::string(PackedText::TAG) + "but is text")},
        {"a packed value's bytes", text(*PackedText::Pack(recordLike(2'000)))},
        {"gold", int64_t{2000}},
        {"debt", std::numeric_limits<int64_t>::min()},
    };
    // The defaults 1 and "absent" occur in none of the rows, so a row that went missing cannot
    // pass as a match. The key in changed is skipped, because the test has overwritten it.
    const auto expectRows = [&](const KeyValueStore& store, const std::string& changed) {
        for (const auto& [key, value] : rows) {
            SCOPED_TRACE(key);
            if (key == changed) continue;
            if (const auto* number = std::get_if<int64_t>(&value)) {
                EXPECT_EQ(store.GetInt(key, 1), *number);
            } else {
                EXPECT_TRUE(store.HasKey(key));
                EXPECT_TRUE(store.GetString(key, "absent") == *std::get<std::shared_ptr<const std::string>>(value));
            }
        }
    };
    struct Case {
        const char* name;
        bool leaveLog;
        bool headerLost;
        std::size_t setAside;
    };
    // The last number is how many files must be set aside: a log left by a killed game is normal
    // and gives none, while a lost header gives one.
    for (const Case c : {Case{"closed", false, false, 0}, Case{"killed, its log beside it", true, false, 0},
                         Case{"its header lost", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        Reset();
        writeAsBefore(path_, rows, c.leaveLog);
        if (c.headerLost) {
            std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
            file << std::string(100, '\0');
        }
        {
            // This opening has to read the old rows; closing it writes the new record, and the
            // second opening below checks both together.
            KeyValueStore store(path_);
            expectRows(store, {});
            store.SetString(RECORD_KEY, recordLike(9'300));
        }
        KeyValueStore store(path_);
        expectRows(store, RECORD_KEY);
        EXPECT_EQ(store.GetString(RECORD_KEY), recordLike(9'300));
        RawFile file(path_);
        // This holds for the case with the lost header too, where the rows had to go into a new
        // file.
        EXPECT_EQ(file.PageSize(), "2048") << "the file moved to the store's pages";
        EXPECT_EQ(file.Kind(RECORD_KEY), "blob") << "a value written since is packed";
        EXPECT_EQ(SetAsideFiles(), c.setAside);
    }
}

// Moving to the store's pages rewrites the file; on a disk without room for that, the file keeps its
// pages and its values, and saving goes on.
TEST_F(PackedValuesTest, FileWrittenBeforePackingOnAFullDiskKeepsItsPagesAndItsValues) {
    // The database lies on the small disk but the log stays in the fixture's folder, so the
    // message can be written although the disk is nearly full.
    SmallFileSystem disk(400 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << SmallFileSystem::NO_MOUNT_MESSAGE;
    const std::string path = (disk.Folder() / KeyValueStore::FILE_NAME).string();
    const std::string record = randomBytes(100'000);  // does not pack: the rewrite needs room for all of it
    writeAsBefore(path, {{RECORD_KEY, text(record)}, {"gold", int64_t{7}}}, false);
    // 64 KB leaves 65,536 bytes, less than the 100,000 bytes of the record, so a second copy of
    // the data cannot fit.
    disk.FillAllBut(64 * 1024);  // room to open the file and commit, not to rewrite it
    {
        KeyValueStore store(path);
        EXPECT_TRUE(store.GetString(RECORD_KEY) == record);
        EXPECT_EQ(store.GetInt("gold"), 7);
        EXPECT_NE(LogText().find("keeps its pages of 4096 bytes"), std::string::npos) << LogText();
        store.SetInt("gold", 8);
        // The change is a single small number, so its commit fits into the space in which the
        // rewrite failed.
        EXPECT_TRUE(store.SaveBlocking());
        // Room comes back while the store is still open, so closing it is not hindered by the full
        // disk.
        disk.Free();
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("gold"), 8);
    EXPECT_TRUE(store.GetString(RECORD_KEY) == record);
    EXPECT_EQ(RawFile(path).PageSize(), "2048") << "with room, the next start moves it";
}

TEST_F(PackedValuesTest, DamagedPackedValueIsReportedAndReadAsStored) {
    const std::string record = recordLike(9'200);
    const std::string packed = *PackedText::Pack(record);
    // Offset of the packed stream: it follows the tag and a length of four bytes.
    const std::size_t header = PackedText::TAG.size() + 4;
    const auto withLength = [&](uint32_t length) {
        std::string bytes = packed;
        // Writes the length with its highest byte first, shifting by 24, 16, 8 and 0. Example:
        // 9,300 is 0x2454 and becomes 00 00 24 54.
        for (int i = 0; i < 4; ++i) bytes[PackedText::TAG.size() + i] = static_cast<char>(length >> (24 - 8 * i));
        return bytes;
    };
    const auto changedAt = [&](std::size_t at) {
        std::string bytes = packed;
        // XOR with a value other than zero is sure to change the byte, whatever it was.
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        return bytes;
    };
    struct Case {
        const char* name;
        std::string stored;
    };
    // The cases cover the parts of a packed value: stream, checksum, length and tag. The lengths
    // that are off by one leave the stream intact, so the damage shows only when the length is
    // held against what was unpacked.
    const std::vector<Case> cases = {
        {"a byte of the stream changed", changedAt(header + packed.size() / 2)},
        {"its checksum changed", changedAt(packed.size() - 1)},
        {"the stream cut short", packed.substr(0, packed.size() - 40)},
        {"a length beyond what it can hold", withLength(0xFFFFFFFF)},
        {"a length a byte too long", withLength(static_cast<uint32_t>(record.size() + 1))},
        {"a length a byte too short", withLength(static_cast<uint32_t>(record.size() - 1))},
        {"the tag alone", std::string(PackedText::TAG)},
    };
    // Both ways of reading are tried with the same damage: rows that SQLite hands over, and rows
    // taken from the pages when the header is gone.
    for (const bool fromPages : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fromPages ? ", read from the pages of a file SQLite refuses" : ""));
            Reset();
            {
                KeyValueStore store(path_);
                // The row has to exist first, because SetBlob updates and does not insert.
                store.SetString(RECORD_KEY, record);
                store.SetInt("gold", 2000);
            }
            // The temporary connection closes at the end of this statement, so the changed row is
            // in the main file before the header is overwritten below.
            RawFile(path_).SetBlob(RECORD_KEY, c.stored);
            if (fromPages) {
                std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
                file << std::string(100, '\0');
            }
            KeyValueStore store(path_);
            // The expected value is the stored bytes, tag included, not an empty string or the
            // default.
            EXPECT_TRUE(store.GetString(RECORD_KEY) == c.stored) << "handed on as stored, for the reader to keep aside";
            EXPECT_EQ(store.GetInt("gold"), 2000);
            EXPECT_NE(LogText().find("the packed value of PERSISTENT_DATA is damaged"), std::string::npos);
            // The one file set aside comes from the lost header; the damaged value alone must not
            // cause it.
            EXPECT_EQ(SetAsideFiles(), fromPages ? 1u : 0u) << "a damaged value is no damaged file";
        }
    }
}

}  // namespace
}  // namespace engine
