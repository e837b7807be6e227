/*
 * Runs the real game binary through the shell with the arguments PageFetchChild builds, and
 * decodes its standard output as a WebResultRecord. The pages come from a loopback server in the
 * test process. Malformed command lines must end with exit code 2 and no output.
 */
#include "engine/net/PageFetchChild.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <optional>
#include <string>

#include "LoopbackHttpServer.h"
#include "engine/net/WebResultRecord.h"

namespace {

using engine::PageFetchChild;
using engine::WebResult;
using engine::WebResultRecord;
using Reply = test::LoopbackHttpServer::Reply;

struct Answer {
    std::string output;
    int exitCode = -1;
};

// Runs the game's own program as the web request starts it, and collects what it writes.
Answer RunGame(const std::string& arguments) {
    // The exit code stays -1 if the program could not be started through popen or was ended by a
    // signal. Standard error is dropped, so output holds just what the program wrote to standard
    // output.
    Answer answer;
    FILE* game = popen((std::string(HEROFOLD_GAME_BINARY) + " " + arguments + " 2>/dev/null").c_str(), "r");
    if (game == nullptr) return answer;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, game)) answer.output.append(buffer, got);
    const int status = pclose(game);
    if (WIFEXITED(status)) answer.exitCode = WEXITSTATUS(status);
    return answer;
}

std::string CommandLine(const std::string& url, const engine::WebRequest::Limits& limits) {
    std::string line;
    // The single quotes keep the shell from splitting or expanding an argument; an argument
    // containing a single quote itself would break out of them.
    for (const std::string& argument : PageFetchChild::Arguments(url, limits)) line += " '" + argument + "'";
    return line;
}

// The test programs answer for themselves (TestMain); the game's program must answer too, or its
// version check would fail on every start.
TEST(PageFetchChildTest, TheGameAnswersWithTheRecordOfThePage) {
    setenv("no_proxy", "*", 1);
    test::LoopbackHttpServer server;
    ASSERT_NE(server.Port(), 0);
    server.Route("/page", Reply::Page(200, "1.2.3"));
    engine::WebRequest::Limits limits;
    // The page "1.2.3" has 5 bytes, one more than this limit allows, while the first run uses the
    // default limits.
    limits.maxBodyBytes = 4;

    const Answer page = RunGame(CommandLine(server.Url("/page"), {}));
    EXPECT_EQ(page.exitCode, 0);
    const std::optional<WebResult> result = WebResultRecord::Decode(page.output);
    ASSERT_TRUE(result.has_value()) << page.output;
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(result->body, "1.2.3");

    const std::optional<WebResult> tooLarge = WebResultRecord::Decode(RunGame(CommandLine(server.Url("/page"), limits)).output);
    ASSERT_TRUE(tooLarge.has_value());
    EXPECT_EQ(tooLarge->error, "the page is larger than 4 bytes");
}

TEST(PageFetchChildTest, AWrongCommandLineWritesNothing) {
    // One command line stops after the leading argument; the other has the word "ten" among its
    // numbers.
    for (const std::string& arguments : {std::string(PageFetchChild::ARGUMENT), std::string(PageFetchChild::ARGUMENT) + " http://127.0.0.1:9/ ten 1024 5"}) {
        SCOPED_TRACE(arguments);
        const Answer answer = RunGame(arguments);
        EXPECT_EQ(answer.exitCode, 2);
        EXPECT_EQ(answer.output, "");
    }
}

}  // namespace
