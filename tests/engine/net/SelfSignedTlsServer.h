#pragma once
// An HTTPS server on 127.0.0.1 whose certificate no authority signed, run by
// the openssl tool, to show that web requests refuse peers they cannot verify.
#include <filesystem>
#include <sys/types.h>

namespace test {

class SelfSignedTlsServer {
public:
    SelfSignedTlsServer();
    ~SelfSignedTlsServer();
    SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
    SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;

    // 0 when the openssl tool is missing or the server did not come up.
    int Port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path folder_;
};

}  // namespace test
