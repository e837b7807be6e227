// Writes the web page's home-screen icons (icon-192.png, icon-512.png) into the folder given.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/PngFile.h"
#include "game/art/AppIconArt.h"

// Draws the icon separately for each size and stops at the first failed write; exits 2 on a wrong
// argument count, 1 on a failed write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_web_icons FOLDER\n");
        return 2;
    }
    for (const int size : {192, 512}) {
        const std::string path = (std::filesystem::path(argv[1]) / ("icon-" + std::to_string(size) + ".png")).string();
        // A failure at 512 leaves the icon-192.png of the pass before in the folder.
        if (!engine::PngFile::Write(game::AppIconArt::Draw(size), path)) {
            std::fprintf(stderr, "make_web_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
