/*
 * Checks LaunchOptions::Parse from both sides: a full command line fills each field, and a faulty
 * one gives no options and a one-line error.
 */
#include <gtest/gtest.h>

#include "engine/app/LaunchOptions.h"

using engine::LaunchOptions;

TEST(LaunchOptionsTest, ReadsEveryOption) {
    const auto result = LaunchOptions::Parse({"--data-dir", "/tmp/x", "--headless", "--seconds", "2.5", "--speed",
                                              "4", "--seed", "7", "--scene", "MainScene", "--screenshot", "a.png",
                                              "--autoplay", "relaxed", "--report", "out"});
    // Stops here on failure, since the options are dereferenced next, and prints the parser's own
    // error.
    ASSERT_TRUE(result.options) << result.error;
    const LaunchOptions& options = *result.options;
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_TRUE(options.headless);
    EXPECT_DOUBLE_EQ(*options.seconds, 2.5);
    EXPECT_FLOAT_EQ(*options.speed, 4.0f);
    EXPECT_EQ(*options.seed, 7u);
    EXPECT_EQ(options.scene, "MainScene");
    EXPECT_EQ(options.screenshot, "a.png");
    EXPECT_EQ(options.autoplay, "relaxed");
    EXPECT_EQ(options.reportDir, "out");
}

TEST(LaunchOptionsTest, BadArgumentsGiveOneLineErrors) {
    // Covers missing values, text for a number, negative numbers, a speed of zero or close to it,
    // a seed beyond 4294967295, and an unknown option. A --report without --autoplay is refused
    // too, though the test above passes both together.
    const std::vector<std::vector<std::string>> cases{
        {"--seconds"}, {"--seconds", "abc"}, {"--seconds", "-1"}, {"--speed", "0"},
        {"--speed", "1e-30"}, {"--speed", "0.009"},
        {"--seed", "-3"}, {"--seed", "99999999999"}, {"--data-dir"}, {"--frobnicate"},
        {"--autoplay"}, {"--report", "out"}};
    for (const auto& arguments : cases) {
        const auto result = LaunchOptions::Parse(arguments);
        EXPECT_FALSE(result.options) << arguments[0];
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
}
