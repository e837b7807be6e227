#include "engine/net/PageFetchProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/net/PageFetchChild.h"
#include "engine/net/WebResultRecord.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// On top of curl's own time limit, which the child enforces: its start and its answer's way back.
constexpr std::chrono::milliseconds START_ALLOWANCE{2000};
// How often a child that closed its output without an answer is looked at until it has ended.
constexpr int EXIT_POLL_MS = 5;

WebResult Failure(std::string error) {
    WebResult result;
    result.error = std::move(error);
    return result;
}

std::string SystemError(const std::string& what, int code) { return what + ": " + std::strerror(code); }

std::string Ending(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

struct OwnedFd {
    int fd = -1;
    ~OwnedFd() {
        if (fd >= 0) close(fd);
    }
};

// The started child: killed, unless it has ended, and reaped when this goes, so no request
// leaves a process or a zombie behind.
struct Child {
    pid_t pid = -1;
    int status = 0;
    bool reaped = false;

    bool TryReap() {
        if (reaped) return true;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        reaped = ended == pid || (ended < 0 && errno == ECHILD);
        return reaped;
    }
    ~Child() {
        if (pid <= 0 || reaped) return;
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
};

// Starts the child with its output on `output`; its other descriptors are only the standard ones,
// whatever the game has open without close-on-exec.
int Spawn(Child& child, const char* program, int output, const std::string& url, const WebRequest::Limits& limits) {
    std::vector<std::string> arguments = PageFetchChild::Arguments(url, limits);
    arguments.insert(arguments.begin(), program_invocation_name);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);  // the worker's mask is not the child's business
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const int error = posix_spawn(&child.pid, program, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) child.pid = -1;
    return error;
}

}  // namespace

WebResult PageFetchProcess::Run(const std::string& url, const WebRequest::Limits& limits, int cancelFd,
                                const char* program) {
    const Clock::time_point deadline = Clock::now() + limits.timeout + START_ALLOWANCE;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return Failure(SystemError("the web request's process could not start", errno));
    OwnedFd input{ends[0]};
    Child child;
    {
        OwnedFd output{ends[1]};  // closed once the child has its copy: the end of file is then the child's
        if (const int error = Spawn(child, program, output.fd, url, limits); error != 0) {
            return Failure(SystemError("the web request's process could not start", error));
        }
    }

    const std::size_t maxRecordBytes = WebResultRecord::MaxBytes(limits.maxBodyBytes);
    std::string record;
    std::optional<WebResult> answer;
    bool outputClosed = false;
    // Until the child's answer is in, or it has closed its output without one and ended.
    while (!answer && !(outputClosed && child.TryReap())) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Failure(WebResult::TimedOutError(limits.timeout));
        pollfd watched[2] = {{cancelFd, POLLIN, 0}, {outputClosed ? -1 : input.fd, POLLIN, 0}};
        const long wait = outputClosed ? std::min<long>(left, EXIT_POLL_MS) : std::min<long>(left, INT32_MAX);
        if (poll(watched, 2, static_cast<int>(wait)) < 0) {
            if (errno == EINTR) continue;
            return Failure(SystemError("the web request could not wait for its process", errno));
        }
        if (watched[0].revents != 0) return Failure("request cancelled");
        if (watched[1].revents == 0) continue;
        char buffer[16 * 1024];
        const ssize_t got = read(input.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failure(SystemError("the web request could not read its process's answer", errno));
        if (got == 0) {
            outputClosed = true;
            answer = WebResultRecord::Decode(record);
        } else if (record.size() + static_cast<std::size_t>(got) > maxRecordBytes) {
            return Failure(WebResult::TooLargeError(limits.maxBodyBytes));
        } else {
            record.append(buffer, static_cast<std::size_t>(got));
        }
    }
    if (!answer) return Failure("the web request's process ended without an answer (" + Ending(child.status) + ")");
    if (answer->body.size() > limits.maxBodyBytes) return Failure(WebResult::TooLargeError(limits.maxBodyBytes));
    return std::move(*answer);
}

}  // namespace engine
