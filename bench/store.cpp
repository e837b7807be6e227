// What saving the record after every hit costs the game thread: the store's
// SetString + Save against committing the same 50 KB straight to SQLite, the
// cost the game would pay without the background writer.
#include "engine/store/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t RECORD_BYTES = 50'000;
// Each timed save there waits for its commit untimed, so the count is fixed.
constexpr int IDLE_ITERATIONS = 5000;

const fs::path& BenchFolder() {
    static const fs::path folder = fs::temp_directory_path() / ("herofold-bench-store-" + std::to_string(getpid()));
    return folder;
}

std::string FreshPath(const char* name) {
    fs::create_directories(BenchFolder());
    const fs::path path = BenchFolder() / name;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
    return path.string();
}

std::string RecordText() {
    std::string record;
    for (int unit = 0; record.size() < RECORD_BYTES; ++unit) {
        record += R"({"Number":)" + std::to_string(unit % 40) + R"(,"RemainAttackTime":0.37},)";
    }
    record.resize(RECORD_BYTES);
    return record;
}

// A save per hit, hits faster than commits: the writer merges the saves that
// arrive while it writes.
void BM_StoreSetStringAndSave(benchmark::State& state) {
    engine::KeyValueStore store(FreshPath("merged.sqlite3"));
    std::string record = RecordText();
    char mark = 'a';
    for (auto _ : state) {
        record[0] = mark = mark == 'z' ? 'a' : mark + 1;
        store.SetString("PERSISTENT_DATA", record);
        store.Save();
    }
    store.SaveBlocking();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RECORD_BYTES));
}
BENCHMARK(BM_StoreSetStringAndSave);

// A save that finds the writer idle, as when hits are further apart than a
// commit. Only the game thread's part is timed: SetString (a 50 KB copy) and
// Save, or the flush alone, or, as the floor, a plain copy of the same bytes
// made at the same moment.
enum class Timed { SetStringAndSave, SaveOnly, PlainCopy };

void StoreSaveToIdleWriter(benchmark::State& state, Timed timed) {
    engine::KeyValueStore store(FreshPath("idle.sqlite3"));
    std::string record = RecordText();
    char mark = 'a';
    for (auto _ : state) {
        record[0] = mark = mark == 'z' ? 'a' : mark + 1;
        auto start = std::chrono::steady_clock::now();
        if (timed == Timed::PlainCopy) {
            auto copy = std::make_shared<const std::string>(record);
            benchmark::DoNotOptimize(copy);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        store.SetString("PERSISTENT_DATA", record);
        if (timed == Timed::SaveOnly) start = std::chrono::steady_clock::now();
        store.Save();
        if (timed != Timed::PlainCopy) {
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        store.SaveBlocking();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RECORD_BYTES));
}

void BM_StoreSetStringAndSaveToIdleWriter(benchmark::State& state) {
    StoreSaveToIdleWriter(state, Timed::SetStringAndSave);
}
BENCHMARK(BM_StoreSetStringAndSaveToIdleWriter)->UseManualTime()->Iterations(IDLE_ITERATIONS);

void BM_StoreSaveOnlyToIdleWriter(benchmark::State& state) { StoreSaveToIdleWriter(state, Timed::SaveOnly); }
BENCHMARK(BM_StoreSaveOnlyToIdleWriter)->UseManualTime()->Iterations(IDLE_ITERATIONS);

void BM_PlainCopyBesideIdleWriter(benchmark::State& state) { StoreSaveToIdleWriter(state, Timed::PlainCopy); }
BENCHMARK(BM_PlainCopyBesideIdleWriter)->UseManualTime()->Iterations(IDLE_ITERATIONS);

// A save that waits for its commit (pause, quit, scene change).
void BM_StoreSaveBlocking(benchmark::State& state) {
    engine::KeyValueStore store(FreshPath("blocking.sqlite3"));
    std::string record = RecordText();
    char mark = 'a';
    for (auto _ : state) {
        record[0] = mark = mark == 'z' ? 'a' : mark + 1;
        store.SetString("PERSISTENT_DATA", record);
        store.SaveBlocking();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RECORD_BYTES));
}
BENCHMARK(BM_StoreSaveBlocking);

// The reference: one synchronous commit of the same bytes with the store's
// settings (WAL, synchronous NORMAL, secure_delete off), on the calling thread.
void BM_SqliteDirectCommit(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(FreshPath("direct.sqlite3").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA secure_delete=OFF;"
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    std::string record = RecordText();
    char mark = 'a';
    for (auto _ : state) {
        record[0] = mark = mark == 'z' ? 'a' : mark + 1;
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_text(upsert, 1, "PERSISTENT_DATA", -1, SQLITE_STATIC);
        sqlite3_bind_text64(upsert, 2, record.data(), record.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    for (sqlite3_stmt* statement : {begin, commit, upsert}) sqlite3_finalize(statement);
    sqlite3_close(db);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * RECORD_BYTES));
}
BENCHMARK(BM_SqliteDirectCommit);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(BenchFolder(), ignored);
    return 0;
}
