/*
 * Checks PngFile::Write from the outside: a small canvas is written to a temporary file, decoded
 * again by SDL_image and compared pixel by pixel, and a path in a missing folder must make the
 * call return false and leave nothing behind.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

std::filesystem::path TempPng(const char* name) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    return std::filesystem::temp_directory_path() / (std::string("herofold-") + name + "-" + std::to_string(getpid()) + ".png");
}

// Read back by an independent decoder: every byte of every pixel, the see-through ones too.
TEST(PngFileTest, PixelsSurviveARoundTripThroughAnotherDecoder) {
    PixelCanvas image(3, 2);  // an odd width: rows are not a multiple of any word
    const Color32 pixels[] = {{255, 0, 0, 255}, {0, 128, 0, 64}, {1, 2, 3, 0},
                              {10, 20, 30, 40}, {255, 255, 255, 255}, {0, 0, 0, 1}};
    for (int i = 0; i < 6; ++i) image.SetPixel(i % 3, i / 3, pixels[i]);
    const auto path = TempPng("canvas");
    ASSERT_TRUE(PngFile::Write(image, path.string()));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(rgba->w, 3);
    ASSERT_EQ(rgba->h, 2);
    for (int i = 0; i < 6; ++i) {
        // The pitch is the surface's own row length in bytes, padding included. Pixel 4 is row 1,
        // column 1, so p starts one pitch plus 4 bytes in.
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + (i / 3) * rgba->pitch + (i % 3) * 4;
        EXPECT_EQ(Color32(p[0], p[1], p[2], p[3]), pixels[i]) << "pixel " << i;
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST(PngFileTest, AFileThatCannotBeWrittenIsReported) {
    PixelCanvas image(4, 4, Color32(9, 9, 9, 255));
    EXPECT_FALSE(PngFile::Write(image, "/nonexistent-folder/chart.png"));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder/chart.png"));
}

}  // namespace
}  // namespace engine
