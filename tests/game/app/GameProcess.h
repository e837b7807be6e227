#pragma once
// The game binary run as a player's system runs it: its own process with arguments, its standard
// error kept in a file, signals sent to it, and a bounded wait for its exit.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace game {

class GameProcess {
public:
    // Starts HEROFOLD_GAME_BINARY with arguments; extraEnvironment entries are NAME=value.
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorFile,
                const std::vector<std::string>& extraEnvironment = {})
        : errorFile_(errorFile) {
        std::vector<std::string> all{HEROFOLD_GAME_BINARY};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment = extraEnvironment;
        for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        started_ = posix_spawn(&pid_, all[0].c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (started_ && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return started_; }
    void Signal(int signal) const { kill(pid_, signal); }

    // The exit code, or nothing when it did not exit by itself within the time (or died of a signal).
    std::optional<int> WaitForExit(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (!status_ && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
        return WEXITSTATUS(*status_);
    }

    std::string ErrorText() const {
        std::ifstream file(errorFile_);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path errorFile_;
    pid_t pid_ = 0;
    bool started_ = false;
    std::optional<int> status_;
};

}  // namespace game
