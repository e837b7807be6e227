#pragma once
// A PixelBrush that works in a picture's design space: coordinates are given
// for a fixed design size and scaled to the canvas, so one drawing serves a
// small monster and its bigger boss alike and stays hard-edged at any size.
#include <initializer_list>
#include <vector>

#include "game/art/PixelBrush.h"

namespace game {

class Sketch {
public:
    // Design units per canvas pixel is designSize / canvas width.
    Sketch(engine::PixelCanvas& canvas, float designSize);

    PixelBrush& Brush() { return brush_; }
    float Scale() const { return scale_; }

    void Rect(float x, float y, float width, float height, engine::Color32 colour);
    void Ellipse(float centreX, float centreY, float radiusX, float radiusY, engine::Color32 colour);
    void ShadedEllipse(float centreX, float centreY, float radiusX, float radiusY, const Ramp& ramp);
    void Ring(float centreX, float centreY, float radiusX, float radiusY, float thickness, engine::Color32 colour);
    void Line(engine::Vector2 from, engine::Vector2 to, engine::Color32 colour, float width = 1);
    void Polygon(std::initializer_list<engine::Vector2> points, engine::Color32 colour);
    void Polygon(const std::vector<engine::Vector2>& points, engine::Color32 colour);
    void Glow(float centreX, float centreY, float radiusX, float radiusY, engine::Color32 colour, int bands = 4);
    // A polygon and its mirror image about the design's vertical centre line.
    void MirroredPolygon(std::initializer_list<engine::Vector2> points, engine::Color32 colour);
    void MirroredEllipse(float centreX, float centreY, float radiusX, float radiusY, engine::Color32 colour);
    void MirroredShadedEllipse(float centreX, float centreY, float radiusX, float radiusY, const Ramp& ramp);
    void MirroredLine(engine::Vector2 from, engine::Vector2 to, engine::Color32 colour, float width = 1);

    float DesignSize() const { return designSize_; }

private:
    engine::Vector2 ToCanvas(engine::Vector2 point) const { return {point.x * scale_, point.y * scale_}; }
    engine::Vector2 Mirror(engine::Vector2 point) const { return {designSize_ - point.x, point.y}; }

    PixelBrush brush_;
    float designSize_;
    float scale_;
};

}  // namespace game
