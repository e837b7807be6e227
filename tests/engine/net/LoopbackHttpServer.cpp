/*
 * Serves canned replies to HTTP clients on the loopback interface. The constructor opens the
 * listening socket and starts one thread, which takes connections one at a time: it reads the
 * request, looks its path up in the route table, sends the reply and closes. Tests may add routes
 * meanwhile, so the table is guarded by mutex_, while the stop flag and the request count are
 * atomic. The destructor joins the thread before it closes any socket.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace test {

namespace {

void SendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test program.
        const ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;  // the client gave up, as a size-limited request does
        }
        sent += static_cast<std::size_t>(n);
    }
}

// The path of "GET /path HTTP/1.1", or empty when the request never completed.
std::string ReadRequestPath(int client) {
    std::string request;
    char buffer[1024];
    // The blank line ends the headers, and a request body is not waited for. A closed connection
    // or a receive timeout gives the empty path.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return {};
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const auto start = request.find(' ');
    const auto end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) {
        return {};
    }
    // For "GET /page HTTP/1.1" the spaces are at 3 and 9, so this takes 5 characters from position
    // 4: "/page".
    return request.substr(start + 1, end - start - 1);
}

}  // namespace

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::Page(int status, std::string body) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::Redirect(std::string location) {
    Reply reply;
    reply.status = 302;
    reply.location = std::move(location);
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::Unsized(std::string body) {
    Reply reply = Page(200, std::move(body));
    reply.sendLength = false;
    return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::Silent() {
    Reply reply;
    reply.silent = true;
    return reply;
}

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    // Read without the lock: the thread that fills this list has been joined above.
    for (int client : silentClients_) {
        close(client);
    }
    if (listener_ >= 0) {
        close(listener_);
    }
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms wait bounds how long an idle server takes to notice stopping_.
        if (poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int client = accept(listener_, nullptr, nullptr);
        if (client >= 0) {
            Answer(client);
        }
    }
}

void LoopbackHttpServer::Answer(int client) {
    // A stuck client must not stall the server, nor the test that stops it.
    timeval patience{2, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const std::string path = ReadRequestPath(client);
    Reply reply = Reply::Page(404, "not found");
    {
        // The reply is copied under the lock and sent after it, so a slow client does not hold up
        // Route.
        std::lock_guard lock(mutex_);
        if (const auto route = routes_.find(path); route != routes_.end()) {
            reply = route->second;
        }
    }
    // Counted once reading has ended and before any answer, so silent requests count too.
    ++requestCount_;
    if (reply.silent) {
        silentClients_.push_back(client);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nConnection: close\r\n";
    if (reply.sendLength) {
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    if (!reply.location.empty()) {
        head += "Location: " + reply.location + "\r\n";
    }
    SendAll(client, head + "\r\n" + reply.body);
    shutdown(client, SHUT_WR);
    close(client);
}

}  // namespace test
