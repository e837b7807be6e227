#include "engine/store/StoreDatabase.h"

#include "engine/core/Log.h"
#include "engine/store/PackedText.h"
#include "engine/store/StoreSalvage.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

namespace fs = std::filesystem;

// WAL makes a commit an append that a kill cannot tear; NORMAL skips the fsync
// per commit, which is still safe against a killed process (only a power cut
// can lose the last commits, never corrupt the file). Debian builds SQLite with
// secure_delete on, which rewrites freed pages with zeros at every commit.
//
// The log is checkpointed into the file every 64 pages (128 KB) and cut back to 128 KB after each
// checkpoint: SQLite's default of 1,000 pages would let a 40 KB store need 2 MB of free space. A
// checkpoint writes each changed page once, however many commits changed it, and makes the disk take
// the log so far: with the saved game on one page, fewer checkpoints cost the disk less.
constexpr const char* SETTINGS =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA secure_delete=OFF;"
    "PRAGMA wal_autocheckpoint=64;"
    "PRAGMA journal_size_limit=131072;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
constexpr int BUSY_TIMEOUT_MS = 2000;
// A commit appends every page it touched to the log, whole. A saved game packed small fits one page of
// 2 KB, where SQLite's default of 4 KB pages would double the bytes of every commit.
constexpr int STORE_PAGE_SIZE = 2048;

bool isUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool firstColumnIs(sqlite3_stmt* statement, std::string_view expected) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return text && std::string_view(text) == expected;
}

int stepOnce(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

std::string utcStamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

}  // namespace

StoreDatabase::StoreDatabase(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ignored;
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ignored);  // a failure shows when opening

    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Unreadable) {
        StoreRows salvaged = std::move(rows_);
        Close();
        const std::optional<std::string> aside = SetAside(error);
        if (!aside) {
            rows_ = std::move(salvaged);
            return;
        }
        // SQLite could read nothing (a damaged header, say): the rows are still in the file's pages.
        if (salvaged.empty()) {
            salvaged = StoreSalvage::FromRawFile(*aside);
            Log::Error("store: read " + std::to_string(salvaged.size()) + " rows straight from the pages of " + *aside);
        }
        result = TryOpen(error);
        if (result == OpenResult::Ok && !salvaged.empty()) {
            StoreChanges changes;
            for (auto& [key, value] : salvaged) changes.emplace(key, value);
            if (!Commit(changes, error)) Log::Error("store: could not keep the rows read from the old file: " + error);
            rows_ = std::move(salvaged);
        }
    }
    if (result != OpenResult::Ok) {
        Close();
        // A full disk or a read-only folder still lets the saved values be read; writing is tried
        // again at every commit, so saving starts once the disk has room.
        const bool read = ReadWithoutWriting();
        Log::Error("store: cannot open " + path_ + " for writing: " + error + "; " +
                   (read ? std::to_string(rows_.size()) + " values read from it" : std::string("nothing read from it")) +
                   ", and saving is tried again until it works");
    }
}

bool StoreDatabase::HasFile() const {
    std::error_code ignored;
    const fs::path folder = fs::path(path_).parent_path();
    return db_ || (!path_.empty() && fs::is_directory(folder.empty() ? fs::path(".") : folder, ignored));
}

bool StoreDatabase::ReadWithoutWriting() {
    std::string escaped;
    for (const char c : path_) {
        if (c == '%' || c == '?' || c == '#') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02x", static_cast<unsigned char>(c));
            escaped += code;
        } else {
            escaped += c;
        }
    }
    // Read-only first (sees the write-ahead log); immutable when even that needs a file it cannot make.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        const std::string uri = "file:" + escaped + mode;
        const int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        rows_.clear();
        const bool read = rc == SQLITE_OK && ReadRows() == SQLITE_DONE;
        Close();
        if (read) return true;
    }
    rows_.clear();
    return false;
}

StoreDatabase::~StoreDatabase() { Close(); }

StoreRows StoreDatabase::TakeRows() { return std::move(rows_); }

StoreDatabase::OpenResult StoreDatabase::TryOpen(std::string& error) {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(rc, error);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);

    // Only a new, empty file takes it; an older file is moved to it below, once it has proved sound.
    const std::string pageSize = "PRAGMA page_size=" + std::to_string(STORE_PAGE_SIZE);
    if ((rc = sqlite3_exec(db_, pageSize.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(rc, error);
    sqlite3_stmt* journal = nullptr;
    if ((rc = Prepare("PRAGMA journal_mode=WAL", journal)) != SQLITE_OK) return Fail(rc, error);
    rc = sqlite3_step(journal);
    const bool wal = rc == SQLITE_ROW && firstColumnIs(journal, "wal");
    sqlite3_finalize(journal);
    if (rc != SQLITE_ROW) return Fail(rc, error);
    if (!wal) Log::Info("store: " + path_ + " cannot use a write-ahead log; commits use a rollback journal");

    if ((rc = sqlite3_exec(db_, SETTINGS, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(rc, error);
    if ((rc = ReadRows()) != SQLITE_DONE) return Fail(rc, error);
    if (!PassesQuickCheck()) {
        error = "integrity check failed";
        return OpenResult::Unreadable;
    }
    if (PragmaValue("page_size") != std::to_string(STORE_PAGE_SIZE)) MoveToPageSize();
    if ((rc = Prepare("BEGIN IMMEDIATE", begin_)) != SQLITE_OK ||
        (rc = Prepare("COMMIT", commit_)) != SQLITE_OK ||
        (rc = Prepare("ROLLBACK", rollback_)) != SQLITE_OK ||
        (rc = Prepare("INSERT INTO kv(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                      upsert_)) != SQLITE_OK ||
        (rc = Prepare("DELETE FROM kv WHERE key = ?1", erase_)) != SQLITE_OK) {
        return Fail(rc, error);
    }
    return OpenResult::Ok;
}

StoreDatabase::OpenResult StoreDatabase::Fail(int rc, std::string& error) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return isUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
}

int StoreDatabase::ReadRows() {
    sqlite3_stmt* select = nullptr;
    int rc = Prepare("SELECT key, value FROM kv", select);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(select, 0));
        const int type = sqlite3_column_type(select, 1);
        switch (type) {
        case SQLITE_INTEGER:
            rows_.insert_or_assign(std::move(key), sqlite3_column_int64(select, 1));
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 1));
            const std::string_view stored(bytes ? bytes : "", sqlite3_column_bytes(select, 1));
            // Text is stored as TEXT; only a packed value is a BLOB.
            rows_.insert_or_assign(key, std::make_shared<const std::string>(
                                            type == SQLITE_BLOB ? PackedText::FromBlob(stored, key) : std::string(stored)));
            break;
        }
        default:
            break;  // the store never writes other kinds
        }
    }
    sqlite3_finalize(select);
    return rc;
}

bool StoreDatabase::PassesQuickCheck() {
    sqlite3_stmt* check = nullptr;
    if (Prepare("PRAGMA quick_check", check) != SQLITE_OK) return false;
    const bool ok = sqlite3_step(check) == SQLITE_ROW && firstColumnIs(check, "ok");
    sqlite3_finalize(check);
    return ok;
}

std::string StoreDatabase::PragmaValue(const std::string& pragma) {
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (Prepare(("PRAGMA " + pragma).c_str(), statement) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? text : "";
    }
    sqlite3_finalize(statement);
    return value;
}

void StoreDatabase::MoveToPageSize() {
    // A file's page size changes only by rewriting it, and only outside the write-ahead log. The
    // store's file is small, and the rewrite is one transaction of the rollback journal: a kill
    // midway leaves the file as it was. When it cannot be done (a full disk), the file keeps its pages.
    const std::string before = PragmaValue("page_size");
    const bool moved = PragmaValue("journal_mode=DELETE") == "delete" &&
                       sqlite3_exec(db_, ("PRAGMA page_size=" + std::to_string(STORE_PAGE_SIZE) + ";VACUUM").c_str(),
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string reason = moved ? std::string() : sqlite3_errmsg(db_);
    PragmaValue("journal_mode=WAL");
    if (moved) {
        Log::Info("store: " + path_ + " moved from pages of " + before + " bytes to " + PragmaValue("page_size"));
    } else {
        Log::Info("store: " + path_ + " keeps its pages of " + before + " bytes: " + reason);
    }
}

int StoreDatabase::Prepare(const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
}

bool StoreDatabase::Commit(const StoreChanges& changes, std::string& error) {
    if (!db_ && !Reopen(error)) return false;
    auto failed = [&] {
        error = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) stepOnce(rollback_);
        return false;
    };
    if (stepOnce(begin_) != SQLITE_DONE) return failed();
    std::optional<std::string> packed;  // bound until the statement has run
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? upsert_ : erase_;
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value) {
            if (const auto* number = std::get_if<int64_t>(&*value)) {
                sqlite3_bind_int64(statement, 2, *number);
            } else {
                const std::string& text = *std::get<std::shared_ptr<const std::string>>(*value);
                packed = PackedText::Pack(text);
                if (packed) {
                    sqlite3_bind_blob64(statement, 2, packed->data(), packed->size(), SQLITE_STATIC);
                } else {
                    sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
                }
            }
        }
        if (stepOnce(statement) != SQLITE_DONE) return failed();
    }
    if (stepOnce(commit_) != SQLITE_DONE) return failed();
    return true;
}

bool StoreDatabase::Reopen(std::string& error) {
    if (path_.empty()) {
        error = "no database file";
        return false;
    }
    std::string why;
    if (TryOpen(why) != OpenResult::Ok) {
        Close();
        error = "cannot open the file for writing: " + why;
        return false;
    }
    rows_.clear();  // handed out already, when the store was made
    Log::Info("store: " + path_ + " can be written again");
    return true;
}

void StoreDatabase::ShrinkLog() {
    if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

std::optional<std::string> StoreDatabase::SetAside(const std::string& reason) {
    std::string aside = path_ + ".corrupt-" + utcStamp();
    for (int n = 2; fs::exists(aside) || fs::exists(aside + "-wal"); ++n) {
        aside = path_ + ".corrupt-" + utcStamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        Log::Error("store: " + path_ + " cannot be read (" + reason + ") nor moved aside (" + ec.message() +
                   "); leaving it untouched, values are kept in memory only");
        return std::nullopt;
    }
    // The log belongs to the old file: it travels with it, so the pair still opens.
    if (fs::exists(path_ + "-wal")) fs::rename(path_ + "-wal", aside + "-wal", ec);
    fs::remove(path_ + "-shm", ec);
    Log::Error("store: " + path_ + " cannot be read (" + reason + "); kept it as " + aside +
               " and started a new one");
    return aside;
}

void StoreDatabase::Close() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace engine
