/*
 * Runs a real Engine with a StoreSystem on a fresh database file and checks when records asked for
 * through SaveAtFrameEnd are written. A Striker asks for the same save many times a frame, while
 * WriteRecord counts its own runs and notes the phase the frame had reached, so one write at the
 * end can be told from many along the way. WriteRecord takes no arguments, so it shares its
 * counters with the tests through globals, which SetUp resets before each test.
 */
#include "engine/store/StoreSystem.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

int writes = 0;
int hits = 0;
std::string writtenAt;  // the phase of the frame in which the record was written
std::string phase;

// The whole "game" in one key, as the real save record is.
void WriteRecord() {
    ++writes;
    writtenAt = phase;
    // Takes hits as it stands when the write runs, not when it was asked for, so one late write
    // holds the whole frame's count.
    StoreSystem::Store().SetInt("hits", hits);
}

// Asks for a save after every one of its hits, many a frame.
class Striker : public Component {
public:
    int hitsPerFrame = 50;
    bool pauseMidFrame = false;

protected:
    void Update() override {
        phase = "Update";
        for (int i = 0; i < hitsPerFrame; ++i) {
            ++hits;
            StoreSystem::SaveAtFrameEnd(&WriteRecord);
        }
        // Comes after the loop, so all 50 hits are already asked for when the pause begins.
        if (pauseMidFrame) Engine::Instance().SetApplicationPaused(true);
    }
    // A write made during the updates would note "Update"; only one made after this call can note
    // "LateUpdate".
    void LateUpdate() override { phase = "LateUpdate"; }
};

// What another connection sees in the file right now.
int64_t CommittedHits(const std::string& path) {
    // A connection of its own sees only committed rows, so a value still in the store's open
    // transaction would not show. Gives -1 when there is no such row.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'hits'", -1, &select, nullptr);
    const int64_t value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int64(select, 0) : -1;
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

class StoreSystemTest : public testing::Test {
protected:
    void SetUp() override {
        writes = hits = 0;
        writtenAt = phase = "";
        // Needs XDG_DATA_HOME to be set, since a path cannot be made from a null pointer.
        const fs::path folder = fs::path(std::getenv("XDG_DATA_HOME")) / "store-system";
        // The hits of an earlier test or run must not be found in the file and pass for this
        // test's.
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "store.sqlite3").string();
        engine.AddSystem<StoreSystem>(path);
        striker = &engine.scene().CreateObject("striker").AddComponent<Striker>();
    }

    std::string path;
    Engine engine;
    Striker* striker = nullptr;
};

TEST_F(StoreSystemTest, SavesAskedForInAFrameAreWrittenOnceAtItsEnd) {
    engine.RunFrames(3);
    EXPECT_EQ(writes, 3) << "one record a frame, not one a hit";
    EXPECT_EQ(writtenAt, "LateUpdate") << "after everything else in the frame";
    EXPECT_EQ(StoreSystem::Store().GetInt("hits"), 150) << "the record holds every hit of the frame";

    // A disabled component gets no Update, so these two frames ask for no save.
    striker->SetEnabled(false);
    engine.RunFrames(2);
    EXPECT_EQ(writes, 3) << "a frame that asks for nothing writes nothing";
}

TEST_F(StoreSystemTest, OutsideAFrameASaveIsWrittenAtOnce) {
    hits = 7;
    StoreSystem::SaveAtFrameEnd(&WriteRecord);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(StoreSystem::Store().GetInt("hits"), 7);
}

TEST_F(StoreSystemTest, APauseMidFrameMakesTheFramesSavesDurableFirst) {
    striker->pauseMidFrame = true;
    engine.RunFrames(1);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(CommittedHits(path), 50) << "the pause's blocking save held the hits asked for before it";
}

}  // namespace
}  // namespace engine
