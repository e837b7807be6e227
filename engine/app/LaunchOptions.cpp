/*
 * Walks the argument list once from left to right, filling a LaunchOptions value as it goes. The
 * first bad argument ends the walk, and the result then holds a message and no options. Options
 * that take a value consume the next argument too, and numbers must pass a strict parse and a
 * range check. Rules between two options wait until the walk is over, so their order does not
 * matter.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <typename T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "10s" stops at the s and fails, and so does an empty text. A
    // number too large for T comes back as an error as well.
    return error == std::errc() && ptr == end;
}

}  // namespace

LaunchOptions::ParseResult LaunchOptions::Parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i on to the next argument, so the loop does not read the value as an option. It is
        // taken as it stands, even when it begins with dashes.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        // Parsing goes on after the help flag, so a bad argument later in the list still gives an
        // error.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--data-dir" || argument == "--scene" || argument == "--screenshot" ||
                   argument == "--autoplay" || argument == "--report") {
            if (!value(text) || text.empty()) return {std::nullopt, argument + " needs a value"};
            (argument == "--data-dir"     ? options.dataDir
             : argument == "--scene"      ? options.scene
             : argument == "--screenshot" ? options.screenshot
             : argument == "--autoplay"   ? options.autoplay
                                          : options.reportDir) = text;
        } else if (argument == "--seconds") {
            double seconds = 0;
            // from_chars accepts "inf" and "nan", which is why isfinite is asked too. When the
            // value is missing, text is still empty and the message shows ''.
            if (!value(text) || !parseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0)
                return {std::nullopt, "--seconds needs a number of seconds (0 or more), got '" + text + "'"};
            options.seconds = seconds;
        } else if (argument == "--speed") {
            float speed = 0;
            if (!value(text) || !parseNumber(text, speed) || !std::isfinite(speed) || speed < MIN_SPEED)
                return {std::nullopt, "--speed needs a number of at least 0.01, got '" + text + "'"};
            options.speed = speed;
        } else if (argument == "--seed") {
            uint32_t seed = 0;
            // Parsing into an unsigned 32-bit type does the range check: "-1" and "4294967296"
            // both fail.
            if (!value(text) || !parseNumber(text, seed))
                return {std::nullopt, "--seed needs a whole number from 0 to 4294967295, got '" + text + "'"};
            options.seed = seed;
        } else {
            return {std::nullopt, "unknown argument '" + argument + "' (see --help)"};
        }
    }
    if (!options.reportDir.empty() && options.autoplay.empty()) return {std::nullopt, "--report needs --autoplay"};
    return {options, ""};
}

std::string LaunchOptions::Usage() {
    return "Usage: herofold [options]\n"
           "  --data-dir DIR     keep the saved game and the log in DIR\n"
           "  --headless         run without a window (drawing goes to an off-screen surface)\n"
           "  --seconds N        run N seconds of game time, then quit\n"
           "  --speed X          game time runs at X times real time\n"
           "                     (headless default: as fast as the machine allows)\n"
           "  --seed N           seed of the random numbers, to replay a game\n"
           "  --scene NAME       start in scene NAME\n"
           "  --screenshot FILE  write the last frame as PNG when quitting\n"
           "  --autoplay PROFILE let a player profile play (attentive, relaxed)\n"
           "  --report DIR       with --autoplay: write the run's milestones and charts to DIR\n"
           "  --help             show this help\n";
}

}  // namespace engine
