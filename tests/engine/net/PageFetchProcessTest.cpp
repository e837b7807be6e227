/*
 * Runs PageFetchProcess against programs that fail in different ways, and checks the error text
 * each one leads to. FailingChild writes a throwaway shell script and removes it when it goes out
 * of scope, so the scripts must outlive the cases that point at their paths.
 */
#include "engine/net/PageFetchProcess.h"

#include <gtest/gtest.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

using namespace std::chrono_literals;

namespace {

using engine::PageFetchProcess;
using engine::WebResult;

// A shell script that stands for a child gone wrong; it ignores the arguments it is given.
class FailingChild {
public:
    // The process id and the counter keep names apart between test processes and between scripts
    // of one test.
    explicit FailingChild(const std::string& body)
        : path_(std::filesystem::temp_directory_path() / ("herofold-child-" + std::to_string(getpid()) + "-" +
                                                          std::to_string(next_++))) {
        // The temporary stream closes the script at the end of this statement; Linux refuses to
        // execute a file still open for writing.
        std::ofstream(path_) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    ~FailingChild() { std::filesystem::remove(path_); }
    const char* Program() const { return path_.c_str(); }

private:
    static inline int next_ = 0;
    std::filesystem::path path_;
};

// The game's own program answers in PageFetchChildTest and WebRequestTest; these children fail.
TEST(PageFetchProcessTest, AChildThatFailsSaysHow) {
    const FailingChild exits("exit 3");
    const FailingChild floods("while :; do echo 0123456789; done");
    // exec makes the sleep take the shell's place, so no second process is left behind when the
    // child is ended.
    const FailingChild hangs("exec sleep 60");
    struct Case {
        const char* program;
        std::string error;
    };
    const Case cases[] = {
        {"/nonexistent/herofold", "the web request's process could not start: No such file or directory"},
        {exits.Program(), "the web request's process ended without an answer (exit code 3)"},
        {floods.Program(), "the page is larger than 1024 bytes"},
        {hangs.Program(), "no complete answer within 100 ms"},
    };
    engine::WebRequest::Limits limits;
    limits.maxBodyBytes = 1024;
    limits.timeout = 100ms;
    // Nothing writes to this descriptor, so it never becomes readable and no run ends by
    // cancellation.
    const int neverCancelled = eventfd(0, EFD_CLOEXEC);
    ASSERT_GE(neverCancelled, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const WebResult result = PageFetchProcess::Run("http://127.0.0.1:9/", limits, neverCancelled, c.program);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.error, c.error);
    }
    close(neverCancelled);
}

}  // namespace
