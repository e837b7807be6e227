#pragma once
// The game binary's command line, parsed into one value. Bad arguments give a
// one-line message; the caller prints it and exits with code 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    // Slower than this, a game second takes minutes: the game looks hung.
    static constexpr float MIN_SPEED = 0.01f;

    std::string dataDir;                 // where the store and the log live; empty: the per-user folder
    bool headless = false;               // no window: draw to an off-screen surface
    std::optional<double> seconds;       // run this much game time, then quit
    std::optional<float> speed;          // game time per real second; headless default: as fast as possible
    std::optional<uint32_t> seed;        // seed of the random source
    std::string scene;                   // first scene; empty: the game's default
    std::string screenshot;              // write the last drawn frame here as PNG when quitting
    std::string autoplay;                // a player profile that plays the game; empty: a person plays
    std::string reportDir;               // where the autoplay run's milestones and charts go when quitting
    bool help = false;

    struct ParseResult;
    static ParseResult Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

struct LaunchOptions::ParseResult {
    std::optional<LaunchOptions> options;
    std::string error;
};

}  // namespace engine
