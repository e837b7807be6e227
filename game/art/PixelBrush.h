#pragma once
// Hard-edged pixel-art drawing over a PixelCanvas: every pixel is either
// covered or not (a pixel counts when its centre is inside the shape), so the
// art stays crisp when shown large with nearest sampling. Opaque colours
// replace what is there; translucent ones blend over it.
#include <initializer_list>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Color32.h"
#include "engine/render/PixelCanvas.h"
#include "game/art/Palette.h"

namespace game {

class PixelBrush {
public:
    explicit PixelBrush(engine::PixelCanvas& canvas) : canvas_(canvas) {}

    engine::PixelCanvas& Canvas() { return canvas_; }

    void Dot(int x, int y, engine::Color32 colour);
    void Rect(int x, int y, int width, int height, engine::Color32 colour);
    void Ellipse(float centreX, float centreY, float radiusX, float radiusY, engine::Color32 colour);
    void Disc(float centreX, float centreY, float radius, engine::Color32 colour) {
        Ellipse(centreX, centreY, radius, radius, colour);
    }
    // A ball lit from the upper left in the ramp's four tones.
    void ShadedEllipse(float centreX, float centreY, float radiusX, float radiusY, const Ramp& ramp);
    // A rectangle with round corners, its colour going from top to bottom.
    void RoundedRect(engine::Rect rect, float radius, engine::Color32 top, engine::Color32 bottom);
    void RoundedRect(engine::Rect rect, float radius, engine::Color32 colour) { RoundedRect(rect, radius, colour, colour); }
    // A block lit from the upper left: light top row and left column, dark bottom and right.
    void ShadedRect(int x, int y, int width, int height, const Ramp& ramp);
    // A line `width` pixels thick with round ends.
    void Line(engine::Vector2 from, engine::Vector2 to, engine::Color32 colour, float width = 1);
    void Polygon(std::initializer_list<engine::Vector2> points, engine::Color32 colour) {
        Polygon(std::vector<engine::Vector2>(points), colour);
    }
    void Polygon(const std::vector<engine::Vector2>& corners, engine::Color32 colour);
    // The band between an ellipse and the one `thickness` pixels inside it.
    void Ring(float centreX, float centreY, float radiusX, float radiusY, float thickness, engine::Color32 colour);
    // A soft halo: an ellipse whose alpha falls off in bands towards its edge.
    void Glow(float centreX, float centreY, float radiusX, float radiusY, engine::Color32 colour, int bands = 4);

    // Outlines the picture: every empty pixel beside a visible one takes a
    // deep tone of that neighbour, pulled towards `ink`.
    void InkOutline(engine::Color32 ink);
    // Copies the left half over the right half, mirrored about the vertical
    // line at axis (a pixel edge): symmetric bodies drawn once.
    void MirrorLeftToRight(int axis);

private:
    engine::PixelCanvas& canvas_;
};

}  // namespace game
