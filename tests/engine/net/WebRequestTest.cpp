/*
 * Drives WebRequest from start to result against local servers, playing the part of the game's
 * main loop. Get starts a transfer in a child process, a worker posts the answer to queue_, and
 * the state and the callback change when the test runs that queue. The tests therefore either pump
 * the queue until the state is done, or hold it back to look at the moment between posting and
 * delivery. Several also read /proc to see which libraries are mapped and which children remain,
 * so they need Linux.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "SelfSignedTlsServer.h"
#include "engine/core/Log.h"

using namespace std::chrono_literals;

namespace {

using engine::WebRequest;
using engine::WebRequestState;
using engine::WebResult;
using Reply = test::LoopbackHttpServer::Reply;

// The expected error texts spell this number out as "1024 bytes", so both must change together.
constexpr std::size_t LIMIT = 1024;

// The lines of this process's memory map that belong to curl or its TLS stack.
std::string MappedTlsLibraries() {
    // An empty result means that none of the libraries is mapped; otherwise the matching lines
    // show up in the failed assertion.
    std::ifstream maps("/proc/self/maps");
    std::string mapped;
    std::string line;
    while (std::getline(maps, line)) {
        for (const char* name : {"libcurl", "libssl", "libcrypto", "libp11-kit"}) {
            if (line.find(name) != std::string::npos) mapped += line + "\n";
        }
    }
    return mapped;
}

// This process's children, zombies included.
std::vector<pid_t> ChildProcesses() {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Entries of /proc without a readable stat line are skipped, as is a process that ended
        // during the walk.
        if (!std::getline(stat, line)) continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        // In "812 (sh) S 97 ..." the scan starts after the parenthesis and reads state S and
        // parent 97. The entries "self" and "thread-self" describe this process, whose parent is
        // another one, so stoi does not get to see those names.
        if (std::sscanf(line.c_str() + nameEnd + 1, " %c %d", &state, &parent) == 2 && parent == getpid()) {
            children.push_back(std::stoi(entry.path().filename().string()));
        }
    }
    return children;
}

class WebRequestTest : public testing::Test {
protected:
    void SetUp() override {
        // A proxy from the environment would carry loopback requests off the machine.
        setenv("no_proxy", "*", 1);
        setenv("NO_PROXY", "*", 1);
        engine::Log::SetQuiet(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its server.
        ASSERT_NE(server_.Port(), 0);
    }
    // The quiet setting is global to the log, so it is undone for tests that come after this
    // fixture.
    void TearDown() override { engine::Log::SetQuiet(false); }

    // Pumps the queue as the frame loop does until the state turns done; the
    // deadline only keeps a broken build from hanging.
    void RunUntilDone(const WebRequestState& state) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!state.IsDone() && std::chrono::steady_clock::now() < deadline) {
            queue_.RunPending();
            std::this_thread::sleep_for(2ms);
        }
        // A fatal assertion in a helper returns from the helper alone; the calling test carries
        // on.
        ASSERT_TRUE(state.IsDone());
    }

    // Waits until the server has seen `count` requests: their transfers are under way.
    void WaitForRequests(int count) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (server_.RequestCount() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        // Equality also catches a request too many, such as an unexpected second attempt.
        ASSERT_EQ(server_.RequestCount(), count);
    }

    // Waits, without running the queue, until a worker has posted its answer.
    void WaitForPostedAnswer() {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // The queue is only looked at, not run, so the answer is still undelivered when this
        // returns.
        while (queue_.Empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_FALSE(queue_.Empty());
    }

    // Carries one request through to its result. It also checks that the callback ran, which holds
    // for failed requests as much as for successful ones.
    WebResult Fetch(const std::string& url, WebRequest::Limits limits = {}) {
        WebRequest request(queue_, limits);
        std::optional<WebResult> delivered;
        const auto state = request.Get(url, [&](const WebResult& result) { delivered = result; });
        RunUntilDone(*state);
        EXPECT_TRUE(delivered.has_value());
        return state->Result();
    }

    // Each test keeps its requests as local variables, so they are gone before the queue they post
    // to and the server they talk to.
    engine::MainThreadQueue queue_;
    test::LoopbackHttpServer server_;
};

TEST_F(WebRequestTest, AnswersOfTheServerBecomeResults) {
    const std::string page = "<span class=\"htlgb\">1.2.3</span>";
    server_.Route("/page", Reply::Page(200, page));
    server_.Route("/moved", Reply::Redirect("/page"));
    server_.Route("/loop", Reply::Redirect("/loop"));
    server_.Route("/to-file", Reply::Redirect("file:///etc/hostname"));
    // The limit is inclusive: 1024 bytes pass and 1025 fail.
    server_.Route("/at-limit", Reply::Page(200, std::string(LIMIT, 'a')));
    server_.Route("/too-big", Reply::Page(200, std::string(LIMIT + 1, 'b')));
    // Without a Content-Length the size is not announced, so the limit has to act on the bytes as
    // they arrive.
    server_.Route("/too-big-unsized", Reply::Unsized(std::string(4 * LIMIT, 'c')));

    struct Case {
        std::string path;
        bool ok;
        long status;
        std::string body;
        std::string errorPart;
    };
    // A 404 keeps its body, but an oversized page loses it and keeps status 200. A redirect that
    // is not followed to its end reports the 302 itself. The empty error part of /to-file matches
    // any text, so that case just asks for some error.
    const Case cases[] = {
        {"/page", true, 200, page, ""},
        {"/missing", false, 404, "not found", "404"},
        {"/moved", true, 200, page, ""},
        {"/loop", false, 302, "", "redirect"},
        {"/to-file", false, 302, "", ""},
        {"/at-limit", true, 200, std::string(LIMIT, 'a'), ""},
        {"/too-big", false, 200, "", "larger than 1024 bytes"},
        {"/too-big-unsized", false, 200, "", "larger than 1024 bytes"},
    };
    WebRequest::Limits limits;
    limits.maxBodyBytes = LIMIT;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const WebResult result = Fetch(server_.Url(c.path), limits);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.body, c.body);
        if (c.ok) {
            EXPECT_EQ(result.error, "");
        } else {
            EXPECT_NE(result.error, "");
            EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
        }
    }
}

// The files a process has open, by path.
std::vector<std::string> OpenFiles(pid_t process) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd")) {
        // A descriptor may close between the listing and this read; the error code then leaves an
        // empty path in the list instead of throwing.
        std::error_code unreadable;
        files.push_back(std::filesystem::read_symlink(entry.path(), unreadable).string());
    }
    return files;
}

// curl, OpenSSL and p11-kit would stay resident for the whole session once loaded: the transfer
// runs in a process of its own, gone once the answer is in.
TEST_F(WebRequestTest, TheTlsStackNeverMapsIntoTheGame) {
    ASSERT_EQ(MappedTlsLibraries(), "") << "the game must not link curl or its TLS stack";
    server_.Route("/silent", Reply::Silent());
    server_.Route("/page", Reply::Page(200, "1.2.3"));
    // Open without close-on-exec, as a library of the game might leave a file.
    const std::filesystem::path gameFile = std::filesystem::temp_directory_path() / ("herofold-open-" + std::to_string(getpid()));
    const int openFile = open(gameFile.c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(openFile, 0);
    {
        // The silent route keeps the transfer open while the child is inspected, and the end of
        // this block destroys the request and so cancels it.
        WebRequest request(queue_);
        request.Get(server_.Url("/silent"));
        // Once the request has reached the server, the child is certainly running and inside its
        // transfer.
        WaitForRequests(1);
        const std::vector<pid_t> children = ChildProcesses();
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(MappedTlsLibraries(), "");
        const std::vector<std::string> childFiles = OpenFiles(children.front());
        EXPECT_EQ(std::count(childFiles.begin(), childFiles.end(), gameFile.string()), 0);
    }
    close(openFile);
    std::filesystem::remove(gameFile);
    EXPECT_TRUE(Fetch(server_.Url("/page")).ok);
    EXPECT_EQ(MappedTlsLibraries(), "");
    // Zombies count as children here, so an empty list shows that both the cancelled and the
    // finished child were reaped.
    EXPECT_EQ(ChildProcesses(), std::vector<pid_t>{});
}

TEST_F(WebRequestTest, ATransferWhoseProcessDiesSaysSo) {
    server_.Route("/silent", Reply::Silent());
    WebRequest request(queue_);
    const auto state = request.Get(server_.Url("/silent"));
    WaitForRequests(1);
    const std::vector<pid_t> children = ChildProcesses();
    ASSERT_EQ(children.size(), 1u);
    // The route never answers, so the killed process is what ends the request. SIGKILL is the
    // signal 9 in the expected message.
    kill(children.front(), SIGKILL);
    RunUntilDone(*state);
    EXPECT_FALSE(state->Result().ok);
    // The server did receive the request, but the status stays 0 because no response came back.
    EXPECT_EQ(state->Result().status, 0);
    EXPECT_EQ(state->Result().error, "the web request's process ended without an answer (killed by signal 9)");
    EXPECT_EQ(ChildProcesses(), std::vector<pid_t>{});
}

TEST_F(WebRequestTest, ServerThatNeverAnswersTimesOut) {
    server_.Route("/silent", Reply::Silent());
    WebRequest::Limits limits;
    // One second appears as "1000 ms" in the error, and it is far below the 20 seconds
    // RunUntilDone allows.
    limits.timeout = 1s;
    const WebResult result = Fetch(server_.Url("/silent"), limits);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error.find("within 1000 ms"), std::string::npos) << result.error;
}

TEST_F(WebRequestTest, ClosedPortFailsWithoutStatus) {
    // Bound but not listening: connections to it are refused, and no other
    // program can take the port while the test runs.
    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length), 0);

    const WebResult result = Fetch("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    close(closed);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error, "");
}

TEST_F(WebRequestTest, RefusesAddressesThatAreNotWebPages) {
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "",
                                  "127.0.0.1/page"}) {
        SCOPED_TRACE(url);
        const WebResult result = Fetch(url);
        EXPECT_FALSE(result.ok);
        // The error has to mention http, and that includes the empty address and the one without a
        // scheme.
        EXPECT_NE(result.error.find("http"), std::string::npos) << result.error;
    }
    EXPECT_EQ(server_.RequestCount(), 0);
}

TEST_F(WebRequestTest, UnverifiedCertificateIsRefused) {
    test::SelfSignedTlsServer tls;
    // Port 0 means the server did not come up, which says nothing about WebRequest, so the test is
    // skipped and not failed.
    if (tls.Port() == 0) {
        GTEST_SKIP() << "the openssl tool could not run a test server";
    }
    const WebResult result = Fetch("https://127.0.0.1:" + std::to_string(tls.Port()) + "/");
    EXPECT_FALSE(result.ok);
    // The body must be empty too: nothing from an unverified peer may reach the caller.
    EXPECT_EQ(result.body, "");
    EXPECT_NE(result.error, "");
}

TEST_F(WebRequestTest, ResultArrivesOnlyThroughTheMainThreadQueue) {
    server_.Route("/page", Reply::Page(200, "hello"));
    WebRequest request(queue_);
    int calls = 0;
    std::thread::id callingThread;
    const auto state = request.Get(server_.Url("/page"), [&](const WebResult& result) {
        ++calls;
        callingThread = std::this_thread::get_id();
        EXPECT_EQ(result.body, "hello");
    });

    WaitForPostedAnswer();
    // The answer is already in the queue, yet neither the callback nor the state may show it until
    // the queue runs.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(state->IsDone());

    queue_.RunPending();
    EXPECT_EQ(calls, 1);
    // The callback runs on the thread that runs the queue, not on the worker that posted the
    // answer.
    EXPECT_EQ(callingThread, std::this_thread::get_id());
    ASSERT_TRUE(state->IsDone());
    EXPECT_TRUE(state->Result().ok);
}

TEST_F(WebRequestTest, CancelledRequestNeverCallsBack) {
    server_.Route("/silent", Reply::Silent());
    server_.Route("/page", Reply::Page(200, "hello"));
    WebRequest::Limits patient;
    // Longer than the 20 seconds RunUntilDone waits, so a timeout cannot end the silent transfers
    // and pass for a cancellation.
    patient.timeout = 30s;
    int firstCalls = 0;
    int destroyedCalls = 0;
    std::shared_ptr<const WebRequestState> first;
    std::shared_ptr<const WebRequestState> second;
    std::shared_ptr<const WebRequestState> destroyed;
    // Lives outside the block because it must survive to deliver its second request, while doomed
    // is destroyed with its transfer still open.
    WebRequest reused(queue_, patient);
    {
        WebRequest doomed(queue_, patient);
        first = reused.Get(server_.Url("/silent"), [&](const WebResult&) { ++firstCalls; });
        destroyed = doomed.Get(server_.Url("/silent"), [&](const WebResult&) { ++destroyedCalls; });
        // Both workers are inside their transfers once the server has seen both requests.
        WaitForRequests(2);
        // A second Get on the same WebRequest cancels the first one, whose transfer is still
        // waiting for the silent server.
        second = reused.Get(server_.Url("/page"));
    }
    RunUntilDone(*second);
    EXPECT_TRUE(second->Result().ok);
    // Gives anything the cancelled requests may have posted a last chance to call back before the
    // counts are checked.
    queue_.RunPending();

    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(destroyedCalls, 0);
    EXPECT_EQ(ChildProcesses(), std::vector<pid_t>{}) << "a cancelled transfer's process is ended and reaped";
    // The states are shared, so they can be read after their request is gone, and they are done
    // even though no callback ran.
    for (const auto& state : {first, destroyed}) {
        ASSERT_TRUE(state->IsDone());
        EXPECT_FALSE(state->Result().ok);
        EXPECT_EQ(state->Result().error, "request cancelled");
    }
}

TEST_F(WebRequestTest, AnswerWaitingInTheQueueIsDroppedWithItsOwner) {
    server_.Route("/page", Reply::Page(200, "hello"));
    int calls = 0;
    std::shared_ptr<const WebRequestState> state;
    {
        WebRequest request(queue_);
        state = request.Get(server_.Url("/page"), [&](const WebResult&) { ++calls; });
        // Here the transfer has already finished, so there is nothing left to stop and the
        // cancellation must reach the posted answer itself.
        WaitForPostedAnswer();
    }
    // Runs the waiting entry after its owner is gone. It must not call back, and the state reports
    // the cancellation although the page had arrived.
    queue_.RunPending();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(state->IsDone());
    EXPECT_EQ(state->Result().error, "request cancelled");
}

}  // namespace
