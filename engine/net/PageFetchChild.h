#pragma once
// The game's own program started again to fetch one page (PageFetchProcess): curl and its TLS
// stack are loaded in that short-lived process only, which writes the WebResultRecord of the
// answer to its standard output and ends. Every program that makes web requests (the game, the
// test programs) hands its command line to IsAsked first thing in main.
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

class PageFetchChild {
public:
    static constexpr const char* ARGUMENT = "--fetch-page";

    // The command line after the program's name: the argument, the address and the limits.
    static std::vector<std::string> Arguments(const std::string& url, const WebRequest::Limits& limits);
    // True when this process was started to fetch a page: main then returns Run's code and does
    // nothing else.
    static bool IsAsked(int argc, char** argv);
    // Fetches the page and writes the answer's record; 0 once it is written.
    static int Run(int argc, char** argv);
};

}  // namespace engine
