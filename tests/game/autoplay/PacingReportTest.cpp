/*
 * Writes the two outputs of a pacing report from one invented log and reads them back. The
 * milestones go through the JSON parser and are compared value by value, while the chart is
 * decoded with SDL_image and judged by counting pixels of known colours.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/json/JsonReader.h"
#include "game/autoplay/PacingReport.h"

namespace game {
namespace {

// Half an hour with a REBORN at 20 minutes: gold grows tenfold every five minutes, then starts over.
PacingLog HalfAnHour() {
    PacingLog log;
    log.seconds = 1800;
    log.firstKill = 4.25;
    log.firstMerge = 12.5;
    log.stages = {{0, 1, 0}, {30, 2, 0}};
    log.heroes = {{7, 1, 0}};
    log.reborns = {1200};
    log.purchases = {{60, "Barracks", "gold", 300}};
    log.longestQuiet = {400, 25};
    log.jams = {{1300, 1500}};
    // Takes a sample every ten seconds from 0 to 1800, both ends included, which makes 181.
    for (int second = 0; second <= 1800; second += 10) {
        // Time since the last REBORN, so gold is 10 at the start, 100 after 300 seconds, and back
        // to 10 at 1200. The stage, by contrast, keeps rising by one a minute across the REBORN.
        const double since = second < 1200 ? second : second - 1200;
        log.samples.push_back({double(second), static_cast<int64_t>(std::pow(10.0, 1 + since / 300)), 0,
                               1 + second / 60, 50.0 * second, 25.0 * second * second, 1 + second / 300, 5,
                               second < 1200 ? 0 : 1});
    }
    return log;
}

class PacingReportTest : public testing::Test {
protected:
    // Only the name is formed here and no folder is created. Write therefore has to make both this
    // folder and "run" inside it, whereas the chart test creates the folder itself.
    PacingReportTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("herofold-report-" + std::to_string(getpid()))) {}
    // Removing a folder that was never created is no error for remove_all.
    ~PacingReportTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(PacingReportTest, MilestonesAreReadableJsonWithEveryMilestone) {
    ASSERT_TRUE(PacingReport::Write(HalfAnHour(), "relaxed", 3, (folder / "run").string()));
    std::ifstream in(folder / "run" / "milestones.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto json = engine::JsonReader::Parse(text.str(), error);
    ASSERT_TRUE(json) << error;
    EXPECT_EQ((*json)["profile"], "relaxed");
    EXPECT_EQ((*json)["seed"], 3);
    EXPECT_FLOAT_EQ((*json)["firstKill"].get<float>(), 4.3f);  // tenths of a second are enough
    EXPECT_EQ((*json)["stages"].size(), 2u);
    EXPECT_EQ((*json)["stages"][1]["stage"], 2);
    EXPECT_EQ((*json)["heroes"][0]["hero"], 1);
    EXPECT_EQ((*json)["reborns"][0], 1200);
    EXPECT_EQ((*json)["purchases"][0]["item"], "Barracks");
    EXPECT_EQ((*json)["longestQuiet"]["seconds"], 25);
    EXPECT_EQ((*json)["jams"][0]["end"], 1500);
}

TEST_F(PacingReportTest, ChartShowsEveryPanelAndTheRebornMark) {
    const std::string path = (folder / "pacing.png").string();
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(PacingReport::WriteChart(HalfAnHour(), path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, which the
    // comparison of p[0] to p[2] needs whatever format the PNG was loaded in. The result is a new
    // surface, so the loaded one can be freed at once.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, PacingReport::WIDTH);
    EXPECT_EQ(image->h, PacingReport::PANEL_HEIGHT * 4);
    // Each panel draws its line in its own colour, and every panel carries the REBORN mark.
    const auto count = [&](int panel, SDL_Color colour) {
        int found = 0;
        // The panels are stacked from top to bottom, so panel 1 covers the rows from PANEL_HEIGHT
        // up to, but not including, twice that.
        for (int y = panel * PacingReport::PANEL_HEIGHT; y < (panel + 1) * PacingReport::PANEL_HEIGHT; ++y) {
            // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
            const auto* row = static_cast<const uint8_t*>(image->pixels) + static_cast<size_t>(y) * image->pitch;
            for (int x = 0; x < image->w; ++x) {
                const uint8_t* p = row + x * 4;
                // Adds 1 for an exact match of all three channels. Pixels blended with the
                // background are not counted, and alpha is ignored.
                found += p[0] == colour.r && p[1] == colour.g && p[2] == colour.b;
            }
        }
        return found;
    };
    // The line colours, in the order of the panels from the top.
    const SDL_Color lines[] = {{250, 200, 60, 255}, {120, 200, 255, 255}, {255, 110, 90, 255}, {130, 230, 140, 255}};
    for (int panel = 0; panel < 4; ++panel) {
        SCOPED_TRACE(panel);
        EXPECT_GT(count(panel, lines[panel]), 200);
        // This is the colour of the REBORN mark, looked for in each panel's own rows.
        EXPECT_GT(count(panel, {240, 120, 200, 255}), 100);
    }
    SDL_FreeSurface(image);
}

}  // namespace
}  // namespace game
