#pragma once
// What every fuzz target shares: the log kept off the terminal (bad input is logged by design, and
// millions of lines would slow the run), a private scratch folder for loaders that read files, and a
// way to fail loudly when an invariant breaks.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline void Quiet() {
    static const bool done = (engine::Log::SetQuiet(true), true);
    (void)done;
}

// A folder of this process's own; the files a target writes are overwritten by the next input.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const auto made = std::filesystem::temp_directory_path() / ("herofold-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made / "content");
        return made;
    }();
    return folder;
}

// The same folder emptied, for readers that move unreadable files aside.
inline const std::filesystem::path& FreshFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    std::filesystem::create_directories(Folder() / "content");
    return Folder();
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A broken invariant is a finding: abort, so that libFuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
