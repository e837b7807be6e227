/*
 * Paints one chart panel: background and title, grid with axis labels, REBORN marks, and the value
 * line last, on top. Draw first settles the value range from the points, then sets up two
 * functions that turn values and seconds into pixels. Grid, marks and line all go through these,
 * so they stay aligned. Canvas and text are held by reference and must outlive the chart.
 */
#include "game/autoplay/PacingChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {
namespace {

constexpr engine::Color32 PANEL{24, 26, 34};
constexpr engine::Color32 GRID{60, 64, 80};
constexpr engine::Color32 LABEL{200, 204, 216};
constexpr engine::Color32 MARK{240, 120, 200};
constexpr int LABEL_SIZE = 14;
constexpr int TITLE_SIZE = 18;
constexpr float LEFT = 70, RIGHT = 16, TOP = 34, BOTTOM = 26;

// A round step that gives at most `count` ticks over `span`: 1, 2 or 5 times a power of ten.
double NiceStep(double span, int count) {
    // The span must be above zero for the logarithm. A span of 950 with 5 ticks gives raw 190 and
    // power 100; 1 times 100 is too small, so the step is 200.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) return factor * power;
    }
    return 10 * power;
}

// Picks the first step that cuts the run into at most ten parts: two hours take 15 minutes, for 8
// parts. Beyond 80 hours the step is 16 hours.
double TimeStep(double endSeconds) {
    for (const double minutes : {1, 2, 5, 10, 15, 30, 60, 120, 240, 480}) {
        if (endSeconds / (minutes * 60) <= 10) return minutes * 60;
    }
    return 960 * 60;
}

}  // namespace

std::string PacingChart::TimeLabel(double seconds, bool hours) {
    // Rounding before splitting makes 59.6 seconds 1:00 and not 0:60.
    const int total = static_cast<int>(std::lround(seconds));
    char text[32];
    if (hours) {
        std::snprintf(text, sizeof text, "%d:%02d h", total / 3600, total / 60 % 60);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", total / 60, total % 60);
    }
    return text;
}

std::string PacingChart::ValueLabel(double value) {
    char text[32];
    const double size = std::fabs(value);
    if (size < 1e4) {
        std::snprintf(text, sizeof text, "%g", std::round(value * 100) / 100);
    } else if (size < 1e6) {
        // Rounded to one decimal: 12,345 becomes 123, then 12.3k.
        std::snprintf(text, sizeof text, "%gk", std::round(value / 100) / 10);
    } else if (size < 1e9) {
        std::snprintf(text, sizeof text, "%gM", std::round(value / 1e5) / 10);
    } else {
        std::snprintf(text, sizeof text, "1e%d", static_cast<int>(std::lround(std::log10(size))));
    }
    return text;
}

void PacingChart::Draw(engine::Rect area, const std::string& title, const std::vector<Point>& points, Scale scale,
                       double endSeconds, const std::vector<double>& marks, engine::Color32 colour) const {
    canvas_.FillRoundedRect(area, 8, PANEL);
    text_.Draw(canvas_, title, {area.x + LEFT, area.y + 8}, TITLE_SIZE, LABEL);
    const engine::Rect plot{area.x + LEFT, area.y + TOP, area.width - LEFT - RIGHT, area.height - TOP - BOTTOM};
    // At least a minute, so a run of no length does not divide by zero in x.
    const double end = std::max(endSeconds, 60.0);

    // The value axis: decades on a log axis, round steps from zero on a linear one.
    const bool log = scale == Scale::Log;
    // The linear range begins as 0 to 1, so a series of zeros still has a height. On a log axis
    // low begins huge so that the first counted value replaces it.
    double low = log ? 1e300 : 0, high = log ? 1 : 1;
    for (const Point& point : points) {
        if (log && point.value < 1) continue;
        low = std::min(low, point.value);
        high = std::max(high, point.value);
    }
    if (log) {
        // Widens the range to whole decades: 30 to 4,500 becomes 10 to 10,000. With no counted
        // point the inner min brings low back to 1, and equal ends get one decade more.
        low = std::pow(10.0, std::floor(std::log10(std::min(low, high))));
        high = std::pow(10.0, std::ceil(std::log10(high)));
        if (high <= low) high = low * 10;
    } else {
        // A top value of 950 has a step of 200 and rounds up to 1,000.
        high = std::ceil(high / NiceStep(high, 5)) * NiceStep(high, 5);
    }
    const auto y = [&](double value) {
        const double at = log ? (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low))
                              : (value - low) / (high - low);
        // Pixel rows grow downward, hence the 1 minus; values outside the range stick to the
        // plot's edge.
        return plot.y + plot.height * static_cast<float>(1 - std::clamp(at, 0.0, 1.0));
    };
    const auto x = [&](double seconds) { return plot.x + plot.width * static_cast<float>(std::clamp(seconds / end, 0.0, 1.0)); };

    const auto horizontal = [&](double value) {
        const float at = y(value);
        canvas_.FillRect({plot.x, at, plot.width, 1}, GRID);
        text_.Draw(canvas_, ValueLabel(value), {plot.x - 6, at - LABEL_SIZE * 0.6f}, LABEL_SIZE, LABEL,
                   engine::CanvasText::Align::Right);
    };
    if (log) {
        const double decades = std::log10(high) - std::log10(low);
        // Keeps the lines to about six intervals: 15 decades get a line every 3.
        const double every = std::max(1.0, std::ceil(decades / 6));
        for (double decade = 0; decade <= decades + 0.01; decade += every) horizontal(low * std::pow(10.0, decade));
    } else {
        const double step = NiceStep(high - low, 5);
        // The small slack keeps the top line when repeated adding overshoots it by a rounding
        // error.
        for (double value = low; value <= high + step * 0.01; value += step) horizontal(value);
    }
    const double timeStep = TimeStep(end);
    const bool hours = end > 90 * 60;
    for (double seconds = 0; seconds <= end + 0.01; seconds += timeStep) {
        const float at = x(seconds);
        canvas_.FillRect({at, plot.y, 1, plot.height}, GRID);
        text_.Draw(canvas_, TimeLabel(seconds, hours), {at, plot.y + plot.height + 4}, LABEL_SIZE, LABEL,
                   engine::CanvasText::Align::Centre);
    }

    // REBORNs close together are labelled with their number only, or not at all, so labels never overlap.
    float labelsEnd = plot.x;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const float at = x(marks[i]);
        for (float dash = plot.y; dash < plot.y + plot.height; dash += 8) canvas_.FillRect({at - 1, dash, 2, 4}, MARK);
        const std::string number = std::to_string(i + 1);
        const float room = (i + 1 < marks.size() ? x(marks[i + 1]) : plot.x + plot.width) - at - 8;
        for (const std::string& label : {"REBORN " + number, number}) {
            const float width = static_cast<float>(text_.Width(label, LABEL_SIZE));
            // Tries the long label, then the bare number. Marks at 100 and 160 leave room for 52
            // pixels, and a label must also start past the end of the previous one.
            if (at + 4 < labelsEnd || width > room) continue;
            text_.Draw(canvas_, label, {at + 4, plot.y + 2}, LABEL_SIZE, MARK);
            labelsEnd = at + 4 + width + 4;
            break;
        }
    }

    // One line segment per pixel column is all the picture can show.
    bool started = false;
    engine::Vector2 last{};
    for (const Point& point : points) {
        if (log && point.value < 1) {
            // The next drawable point starts a new line, so the gap is not bridged.
            started = false;
            continue;
        }
        const engine::Vector2 here{x(point.seconds), y(point.value)};
        // A skipped point leaves last alone, so small moves add up until they reach a pixel.
        if (started && here.x - last.x < 1 && std::fabs(here.y - last.y) < 1) continue;
        if (started) canvas_.DrawLine(last, here, 2, colour);
        last = here;
        started = true;
    }
}

}  // namespace game
