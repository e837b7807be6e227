// The game binary as services, CI and players start and stop it: signals quit it cleanly with the
// last save, and a data folder or scene it cannot use stops it at once with one line and exit 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <climits>

#include "engine/store/KeyValueStore.h"
#include "game/app/GameProcess.h"
#include "game/save/CloudManager.h"
#include "game/save/PersistentData.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class CommandLineTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test binaries running at the same time out of each other's folders.
        // Ids are reused, so leftovers under the same name are deleted before the folder is made
        // anew.
        folder_ = fs::temp_directory_path() / ("herofold-cli-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The unmount has to come first: remove_all cannot delete a folder that is still a mount
        // point, and its throwing form would then fail the teardown.
        if (mounted_) umount(mounted_->c_str());
        fs::remove_all(folder_);
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path folder_;
    // Set only once a mount has succeeded, so TearDown unmounts just what the test itself mounted.
    std::optional<fs::path> mounted_;
};

TEST_F(CommandLineTest, TermAndIntQuitCleanlyWithTheLastSaveInBothModes) {
    for (const bool headless : {true, false}) {
        for (const int signal : {SIGTERM, SIGINT}) {
            // Each of the four runs gets its own data folder, such as "headless-15" for SIGTERM on
            // Linux. A shared one would already hold the store and log of the run before, and both
            // the wait and the log check below would pass too early.
            const std::string name = std::string(headless ? "headless" : "window") + "-" + std::to_string(signal);
            const fs::path data = folder_ / name;
            std::vector<std::string> arguments{"--scene", "MainScene", "--data-dir", data.string(), "--seed", "1"};
            if (headless) arguments.push_back("--headless");
            GameProcess game(arguments, folder_ / (name + ".err"));
            ASSERT_TRUE(game.Started());
            // Until the game runs: its store is open.
            const auto end = std::chrono::steady_clock::now() + 20s;
            // Running out of time is no failure here: the signal is sent anyway and the exit code
            // check reports what happened.
            while (!fs::exists(engine::KeyValueStore::DefaultPath(data.string())) &&
                   std::chrono::steady_clock::now() < end) {
                std::this_thread::sleep_for(20ms);
            }
            std::this_thread::sleep_for(300ms);
            game.Signal(signal);
            // WaitForExit gives nothing for a process killed by a signal, so the code 0 expected
            // below also proves that the game handled the signal and ended by itself.
            const std::optional<int> code = game.WaitForExit(30s);
            // Both the code and the message must match, so a window run that exits with 1 for
            // another reason still fails.
            if (!headless && code == 1 && game.ErrorText().find("cannot open a window") != std::string::npos) {
                std::cout << "[  SKIPPED ] window mode: no window can be opened on this machine\n";
                continue;
            }
            ASSERT_EQ(code, 0) << name << ": " << game.ErrorText();
            EXPECT_THAT(ReadFile(data / "herofold.log"), testing::HasSubstr("Quitting on SIG")) << name;
            // The game has exited by now, so this reads what it left on disk, not a store it still
            // has open.
            engine::KeyValueStore store(engine::KeyValueStore::DefaultPath(data.string()));
            PersistentData saved;
            EXPECT_NO_THROW(saved.AssignFromJson(store.GetString(CloudManager::PERSISTENT_DATA_KEY))) << name;
        }
    }
}

TEST_F(CommandLineTest, UnusableDataFolderStopsWithOneLine) {
    const fs::path file = folder_ / "a-file";
    std::ofstream(file) << "x";
    // The last two cases break different limits: PATH_MAX characters make the whole path too long,
    // while NAME_MAX + 1 make a single name one character too long in a path that is otherwise
    // short.
    std::vector<std::pair<std::string, std::string>> cases{
        {"a file", file.string()},
        {"under a file", (file / "data").string()},
        {"too long", (folder_ / std::string(PATH_MAX, 'd')).string()},
        {"a name too long", (folder_ / std::string(NAME_MAX + 1, 'n')).string()},
    };
    const fs::path readOnly = folder_ / "read-only";
    fs::create_directories(readOnly);
    // Mounting needs rights an ordinary user lacks. Without them only this case is left out and
    // the others still run.
    if (mount("tmpfs", readOnly.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0) {
        mounted_ = readOnly;
        cases.emplace_back("read-only", readOnly.string());
    } else {
        std::cout << "[  SKIPPED ] read-only case: no rights to mount a read-only file system here\n";
    }
    for (const auto& [what, dir] : cases) {
        GameProcess game({"--headless", "--seconds", "1", "--data-dir", dir}, folder_ / "err.txt");
        EXPECT_EQ(game.WaitForExit(30s), 2) << what;
        const std::string error = game.ErrorText();
        EXPECT_THAT(error, testing::StartsWith("herofold: --data-dir")) << what;
        // Exactly one newline means one finished line: an empty message, an unfinished line or a
        // second line all fail.
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << what << ": " << error;
    }
}

// A machine without a sound card: only the game's own lines reach standard error, not the sound
// library's probing.
TEST_F(CommandLineTest, StandardErrorHoldsOnlyTheGamesOwnLines) {
    GameProcess game({"--headless", "--seconds", "1", "--data-dir", (folder_ / "data").string()},
                     folder_ / "err.txt", {"SDL_AUDIODRIVER="});
    ASSERT_EQ(game.WaitForExit(60s), 0);
    std::istringstream lines(game.ErrorText());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.starts_with("[info] ") || line.starts_with("[error] ")) << line;
    }
}

TEST_F(CommandLineTest, UnknownSceneLeavesNoFiles) {
    const fs::path data = folder_ / "data";
    const fs::path home = folder_ / "home";
    fs::create_directories(home);
    // The second run names no data folder, so the default place counts; XDG_DATA_HOME points that
    // at an empty folder where a stray file would show. The test never creates data itself, so
    // finding it would mean the game did.
    for (const bool ownFolder : {true, false}) {
        std::vector<std::string> arguments{"--headless", "--scene", "NoSuchScene"};
        if (ownFolder) arguments.insert(arguments.end(), {"--data-dir", data.string()});
        GameProcess game(arguments, folder_ / "err.txt", {"XDG_DATA_HOME=" + home.string()});
        EXPECT_EQ(game.WaitForExit(30s), 2);
        EXPECT_THAT(game.ErrorText(), testing::HasSubstr("unknown scene 'NoSuchScene'"));
    }
    EXPECT_FALSE(fs::exists(data));
    EXPECT_TRUE(fs::is_empty(home));
}

}  // namespace
}  // namespace game
