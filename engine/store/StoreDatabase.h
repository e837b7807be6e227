#pragma once
// The SQLite file behind the key-value store: one table of keys and values,
// written in whole transactions so a value is never half there. Opening never
// destroys a file it cannot read: it moves it aside, says so in the log, and
// starts a new one with whatever rows could still be read. Large texts are
// stored packed (PackedText), on pages of 2 KB, so that a commit of the saved
// game appends one small page to the log.
#include "engine/store/StoreValue.h"

#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreDatabase {
public:
    // An empty path opens nothing (the store then lives in memory only).
    explicit StoreDatabase(std::string path);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    // Whether a file backs the store, open for writing or not yet (its folder exists, but the disk
    // is full or the folder read-only for now).
    bool HasFile() const;
    const std::string& Path() const { return path_; }

    // The rows found when the file was opened; handed out once.
    StoreRows TakeRows();

    // Applies every change in one transaction, all or nothing, opening the file
    // first when it could not be opened for writing before. On failure nothing
    // is written and error says why.
    bool Commit(const StoreChanges& changes, std::string& error);
    // Moves what the write-ahead log holds into the file and empties the log, giving its space back.
    void ShrinkLog();

private:
    enum class OpenResult { Ok, Unreadable, Failed };

    OpenResult TryOpen(std::string& error);
    // Reads the rows of a file that cannot be opened for writing (a full disk, a read-only folder).
    bool ReadWithoutWriting();
    bool Reopen(std::string& error);
    OpenResult Fail(int rc, std::string& error);
    int ReadRows();
    bool PassesQuickCheck();
    // The first column of a pragma's first row, or empty.
    std::string PragmaValue(const std::string& pragma);
    // Rewrites a file made with other pages than the store's, keeping it when that fails.
    void MoveToPageSize();
    int Prepare(const char* sql, sqlite3_stmt*& statement);
    // The path it was moved to, or nothing when it could not be moved.
    std::optional<std::string> SetAside(const std::string& reason);
    void Close();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    StoreRows rows_;
};

}  // namespace engine
