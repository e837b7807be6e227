/*
 * Scales design coordinates to canvas pixels and hands them to a PixelBrush, which does the actual
 * filling. One scale, taken from the canvas width, serves both axes, so shapes keep their
 * proportions. The mirrored variants draw a shape twice, the second time reflected about half the
 * design size. Anything drawn through Brush() bypasses this scaling and uses canvas pixels.
 */
#include "game/art/Sketch.h"

#include <cmath>

namespace game {

using engine::Color32;
using engine::Vector2;

// A canvas 160 wide with a design size of 80 gives a scale of 2. The brush keeps a reference to
// the canvas, which must outlive the sketch, and designSize must not be zero.
Sketch::Sketch(engine::PixelCanvas& canvas, float designSize)
    : brush_(canvas), designSize_(designSize), scale_(float(canvas.Width()) / designSize) {}

void Sketch::Rect(float x, float y, float width, float height, Color32 colour) {
    // Edges are rounded rather than the size, so rectangles that touch in the design also touch on
    // the canvas. At scale 1.5, spans 1 to 2 and 2 to 3 become 2 to 3 and 3 to 5, with no gap or
    // overlap.
    const int left = int(std::lround(x * scale_)), top = int(std::lround(y * scale_));
    const int right = int(std::lround((x + width) * scale_)), bottom = int(std::lround((y + height) * scale_));
    brush_.Rect(left, top, right - left, bottom - top, colour);
}

void Sketch::Ellipse(float centreX, float centreY, float radiusX, float radiusY, Color32 colour) {
    brush_.Ellipse(centreX * scale_, centreY * scale_, radiusX * scale_, radiusY * scale_, colour);
}

void Sketch::ShadedEllipse(float centreX, float centreY, float radiusX, float radiusY, const Ramp& ramp) {
    brush_.ShadedEllipse(centreX * scale_, centreY * scale_, radiusX * scale_, radiusY * scale_, ramp);
}

void Sketch::Ring(float centreX, float centreY, float radiusX, float radiusY, float thickness, Color32 colour) {
    brush_.Ring(centreX * scale_, centreY * scale_, radiusX * scale_, radiusY * scale_, thickness * scale_, colour);
}

void Sketch::Line(Vector2 from, Vector2 to, Color32 colour, float width) {
    // Thin lines stay at least one pixel wide however small the canvas is.
    brush_.Line(ToCanvas(from), ToCanvas(to), colour, std::max(1.0f, width * scale_));
}

void Sketch::Polygon(std::initializer_list<Vector2> points, Color32 colour) {
    Polygon(std::vector<Vector2>(points), colour);
}

void Sketch::Polygon(const std::vector<Vector2>& points, Color32 colour) {
    std::vector<Vector2> scaled;
    scaled.reserve(points.size());
    for (const Vector2& point : points) scaled.push_back(ToCanvas(point));
    brush_.Polygon(scaled, colour);
}

void Sketch::Glow(float centreX, float centreY, float radiusX, float radiusY, Color32 colour, int bands) {
    brush_.Glow(centreX * scale_, centreY * scale_, radiusX * scale_, radiusY * scale_, colour, bands);
}

void Sketch::MirroredPolygon(std::initializer_list<Vector2> points, Color32 colour) {
    std::vector<Vector2> left(points), right;
    // Mirroring reverses the corners' winding, which does not matter because the fill only pairs
    // up crossings.
    for (const Vector2& point : left) right.push_back(Mirror(point));
    Polygon(left, colour);
    Polygon(right, colour);
}

void Sketch::MirroredEllipse(float centreX, float centreY, float radiusX, float radiusY, Color32 colour) {
    Ellipse(centreX, centreY, radiusX, radiusY, colour);
    Ellipse(designSize_ - centreX, centreY, radiusX, radiusY, colour);
}

void Sketch::MirroredShadedEllipse(float centreX, float centreY, float radiusX, float radiusY, const Ramp& ramp) {
    ShadedEllipse(centreX, centreY, radiusX, radiusY, ramp);
    // Only the position is mirrored, not the shading: both balls are lit from the upper left.
    ShadedEllipse(designSize_ - centreX, centreY, radiusX, radiusY, ramp);
}

void Sketch::MirroredLine(Vector2 from, Vector2 to, Color32 colour, float width) {
    Line(from, to, colour, width);
    Line(Mirror(from), Mirror(to), colour, width);
}

}  // namespace game
