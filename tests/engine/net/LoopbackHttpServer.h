#pragma once
// A tiny HTTP server on 127.0.0.1 and an ephemeral port that answers each
// path from a table, so web request tests never leave the machine.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;     // sent as a Location header when not empty
        bool sendLength = true;   // false: the body ends when the connection closes
        bool silent = false;      // read the request and never answer

        static Reply Page(int status, std::string body);
        static Reply Redirect(std::string location);
        static Reply Unsized(std::string body);
        static Reply Silent();
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // 0 when the server could not start.
    int Port() const { return port_; }
    std::string Url(const std::string& path) const;
    // Paths without a route get a 404.
    void Route(const std::string& path, Reply reply);
    int RequestCount() const { return requestCount_; }

private:
    void Serve();
    void Answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requestCount_{0};
    std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<int> silentClients_;  // held open until the server stops
    std::thread thread_;
};

}  // namespace test
