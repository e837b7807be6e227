/*
 * Turns one log into two texts and a picture and saves them in a folder. Write makes the folder,
 * builds the JSON and the CSV in memory, saves them in that order, and draws the chart only when
 * both went through. The builders only read the log and share no state, so each can be called
 * alone; WriteChart is the one that also saves its result, and it makes no folder for it.
 */
#include "game/autoplay/PacingReport.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/render/PngFile.h"
#include "engine/text/CanvasText.h"
#include "engine/text/Font.h"
#include "game/autoplay/PacingChart.h"

namespace game {
namespace {

// Rounds to one decimal so the JSON stays short: 12.34 becomes 123.4, then 123, then 12.3. Halves
// go away from zero, and a negative time keeps its sign.
float Tenths(double seconds) { return static_cast<float>(std::round(seconds * 10) / 10); }

// Stages and heroes share one layout; the flag only picks the name of the key that holds the
// value. The value itself is written just as the log has it.
void WriteMilestones(engine::JsonWriter& w, const std::vector<PacingMilestone>& milestones, bool stage) {
    w.BeginArray();
    for (const PacingMilestone& milestone : milestones) {
        w.BeginObject();
        if (stage) {
            w.Key("stage");
        } else {
            w.Key("hero");
        }
        w.Int(milestone.value);
        w.Key("seconds");
        w.Float(Tenths(milestone.seconds));
        w.Key("rebornCount");
        w.Int(milestone.rebornCount);
        w.EndObject();
    }
    w.EndArray();
}

void WriteStretch(engine::JsonWriter& w, const QuietStretch& stretch) {
    w.BeginObject();
    w.Key("start");
    w.Float(Tenths(stretch.start));
    w.Key("seconds");
    w.Float(Tenths(stretch.seconds));
    w.EndObject();
}

}  // namespace

std::string PacingReport::MilestonesJson(const PacingLog& log, const std::string& profile, uint32_t seed) {
    std::string text;
    {
        // The writer fills text and ends with this block, before the text is read for the return
        // value.
        engine::JsonWriter w(text);
        w.BeginObject();
        w.Key("profile");
        w.String(profile);
        w.Key("seed");
        w.Int(seed);
        w.Key("seconds");
        w.Float(Tenths(log.seconds));
        w.Key("firstKill");
        w.Float(Tenths(log.firstKill));
        w.Key("firstMerge");
        w.Float(Tenths(log.firstMerge));
        w.Key("kills");
        w.Int(log.kills);
        w.Key("merges");
        w.Int(log.merges);
        w.Key("stages");
        WriteMilestones(w, log.stages, true);
        w.Key("heroes");
        WriteMilestones(w, log.heroes, false);
        w.Key("reborns");
        w.BeginArray();
        // REBORNs are bare times rather than objects, so a REBORN's place in the array is its
        // order in the log.
        for (const double at : log.reborns) w.Float(Tenths(at));
        w.EndArray();
        w.Key("purchases");
        w.BeginArray();
        for (const PacingPurchase& purchase : log.purchases) {
            w.BeginObject();
            w.Key("seconds");
            w.Float(Tenths(purchase.seconds));
            w.Key("item");
            w.String(purchase.item);
            w.Key("currency");
            w.String(purchase.currency);
            w.Key("price");
            w.Int(purchase.price);
            w.EndObject();
        }
        w.EndArray();
        w.Key("longestQuiet");
        WriteStretch(w, log.longestQuiet);
        w.Key("longestQuietFirstTenMinutes");
        WriteStretch(w, log.longestQuietFirstTenMinutes);
        w.Key("jams");
        w.BeginArray();
        for (const JamDetector::Jam& jam : log.jams) {
            w.BeginObject();
            w.Key("start");
            w.Float(Tenths(jam.start));
            w.Key("end");
            w.Float(Tenths(jam.end));
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    return text + "\n";
}

bool PacingReport::WriteChart(const PacingLog& log, const std::string& path) {
    using Scale = PacingChart::Scale;
    // Four panels of 330 pixels stacked make the picture 1200 by 1320.
    engine::PixelCanvas canvas(WIDTH, PANEL_HEIGHT * 4, engine::Color32{12, 13, 18});
    const std::unique_ptr<engine::Font> font = engine::Font::OpenHangul();
    const engine::CanvasText text(font.get());
    const PacingChart chart(canvas, text);
    struct Panel {
        const char* title;
        Scale scale;
        engine::Color32 colour;
        double (*value)(const PacingSample&);
    };
    // The array's order is the order from top to bottom. The lambdas capture nothing, which is
    // what lets them be stored as plain function pointers.
    const Panel panels[] = {
        {"Gold", Scale::Log, {250, 200, 60}, [](const PacingSample& s) { return static_cast<double>(s.gold); }},
        {"Stage", Scale::Linear, {120, 200, 255}, [](const PacingSample& s) { return static_cast<double>(s.stage); }},
        {"Damage per second", Scale::Log, {255, 110, 90}, [](const PacingSample& s) { return s.damagePerSecond; }},
        {"Strongest hero on the field", Scale::Linear, {130, 230, 140},
         [](const PacingSample& s) { return static_cast<double>(s.topHero); }},
    };
    // The 4 here, the 4 in the canvas height and the number of rows in panels have to change
    // together.
    for (int i = 0; i < 4; ++i) {
        std::vector<PacingChart::Point> points;
        points.reserve(log.samples.size());
        for (const PacingSample& sample : log.samples) points.push_back({sample.seconds, panels[i].value(sample)});
        // Leaves 8 pixels free on every side: panel 1 starts at y 338 and is 314 high, so it ends
        // at 652, 16 pixels above panel 2 at 668.
        const engine::Rect area{8, static_cast<float>(i * PANEL_HEIGHT + 8), WIDTH - 16.0f, PANEL_HEIGHT - 16.0f};
        // Every panel gets the same run length and REBORN times, whatever its samples hold, so the
        // four can be read against one another.
        chart.Draw(area, panels[i].title, points, panels[i].scale, log.seconds, log.reborns, panels[i].colour);
    }
    return engine::PngFile::Write(canvas, path);
}

// The column names must keep the order of the arguments in the row format below.
std::string PacingReport::SamplesCsv(const PacingLog& log) {
    std::string text = "seconds,gold,gem,stage,damagePerSecond,damage,topHero,heroes,rebornCount\n";
    char line[256];
    for (const PacingSample& s : log.samples) {
        // The casts match %lld on platforms where int64_t is not long long. %.6g keeps six
        // significant digits, so 1234567 is written as 1.23457e+06, and a row longer than the
        // buffer would be cut, not written past its end.
        std::snprintf(line, sizeof line, "%.1f,%lld,%lld,%d,%.6g,%.6g,%d,%d,%d\n", s.seconds,
                      static_cast<long long>(s.gold), static_cast<long long>(s.gem), s.stage, s.damagePerSecond,
                      s.damage, s.topHero, s.heroes, s.rebornCount);
        text += line;
    }
    return text;
}

bool PacingReport::Write(const PacingLog& log, const std::string& profile, uint32_t seed, const std::string& folder) {
    std::error_code error;
    // With the error code given, a folder that cannot be made does not throw; it shows when the
    // file in it fails to open.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path root(folder);
    // Both texts are complete before the first file is opened.
    for (const auto& [name, text] : {std::pair{"milestones.json", MilestonesJson(log, profile, seed)},
                                     std::pair{"samples.csv", SamplesCsv(log)}}) {
        // Opening replaces a report from an earlier run in the same folder. A stream that failed
        // to open stays failed through the write, so the check below sees it.
        std::ofstream out(root / name);
        out << text;
        if (!out) {
            engine::Log::Error("Report " + (root / name).string() + " could not be written");
            return false;
        }
    }
    return WriteChart(log, (root / "pacing.png").string());
}

}  // namespace game
