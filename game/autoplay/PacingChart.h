#pragma once
// One panel of the pacing picture: a value over game time, on a linear or a
// logarithmic axis, with the REBORNs marked as vertical lines.
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Color32.h"
#include "engine/render/PixelCanvas.h"
#include "engine/text/CanvasText.h"

namespace game {

class PacingChart {
public:
    struct Point {
        double seconds;
        double value;
    };
    enum class Scale { Linear, Log };

    PacingChart(engine::PixelCanvas& canvas, const engine::CanvasText& text) : canvas_(canvas), text_(text) {}

    // Draws the panel into `area`; the time axis runs from 0 to `endSeconds`. A log axis skips values below 1.
    void Draw(engine::Rect area, const std::string& title, const std::vector<Point>& points, Scale scale,
              double endSeconds, const std::vector<double>& marks, engine::Color32 colour) const;

    // "0:45" for minutes under an hour, "2:05" as hours and minutes past it; the axis says which.
    static std::string TimeLabel(double seconds, bool hours);
    // Short labels for axis values: 950, 12k, 3.4M, 1e12.
    static std::string ValueLabel(double value);

private:
    engine::PixelCanvas& canvas_;
    const engine::CanvasText& text_;
};

}  // namespace game
