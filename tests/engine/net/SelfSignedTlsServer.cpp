/*
 * Runs an HTTPS server by way of the openssl command-line tool. The constructor creates a key and
 * a self-signed certificate in a temporary folder, starts the server on a free port and waits
 * until it takes connections. port_ is set as the last step, so any failure before it leaves the
 * port at 0. The destructor ends the process and removes the folder.
 */
#include "SelfSignedTlsServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

namespace {

// Takes the strings by value because argv points into them, and they must live until the spawn
// call returns. Gives -1 when the program could not be started.
pid_t Spawn(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With all three streams on /dev/null, the tool neither waits for terminal input nor mixes its
    // messages into the test output.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool RunToEnd(std::vector<std::string> arguments) {
    const pid_t pid = Spawn(std::move(arguments));
    int status = 0;
    // The pid is checked first because waitpid(-1) would wait for any child of the test program.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    // The probe lets go of the port so that the openssl server can bind it.
    close(probe);
    return port;
}

bool Accepts(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(port);
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

}  // namespace

SelfSignedTlsServer::SelfSignedTlsServer()
    : folder_(std::filesystem::temp_directory_path() / ("herofold-tls-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    const std::string key = (folder_ / "key.pem").string();
    const std::string certificate = (folder_ / "cert.pem").string();
    if (!RunToEnd({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                   "-keyout", key, "-out", certificate})) {
        return;
    }
    const int port = FreePort();
    pid_ = Spawn({"openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port),
                  "-cert", certificate, "-key", key});
    // Up to 250 attempts 20 ms apart give the server about 5 seconds to come up.
    for (int attempt = 0; pid_ > 0 && attempt < 250; ++attempt) {
        if (Accepts(port)) {
            port_ = port;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

SelfSignedTlsServer::~SelfSignedTlsServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Reaping the process keeps a zombie from staying among the test program's children.
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace test
