#pragma once
// A CPU image for code-drawn art: interface panels, buttons and pills with
// smooth (anti-aliased) edges, and pixel-art sprites drawn pixel by pixel.
// Coordinates are pixels, y down; a pixel's centre is at (x + 0.5, y + 0.5),
// so a shape at whole-number edges covers whole pixels exactly. Every drawing
// call blends over what is there (straight alpha), except SetPixel and Fill.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Color32.h"

namespace engine {

// What a shape is filled with: one colour, or a vertical gradient from the top
// to the bottom of the shape's bounds.
struct Paint {
    Color32 top, bottom;

    constexpr Paint(Color32 colour) : top(colour), bottom(colour) {}
    static constexpr Paint Vertical(Color32 top, Color32 bottom) {
        Paint paint(top);
        paint.bottom = bottom;
        return paint;
    }
};

class PixelCanvas {
public:
    PixelCanvas(int width, int height, Color32 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row-major, top row first.
    const std::vector<Color32>& Pixels() const { return pixels_; }

    // Outside the canvas: transparent on read, ignored on write.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 colour);
    // Source-over blend of colour, its alpha scaled by coverage (0..1).
    void BlendPixel(int x, int y, Color32 colour, float coverage = 1);
    // Replaces every pixel.
    void Fill(Color32 colour);

    void FillRect(Rect rect, const Paint& paint);
    void FillRoundedRect(Rect rect, float radius, const Paint& paint);
    // A border of the given thickness drawn inside the rounded rectangle's edge.
    void StrokeRoundedRect(Rect rect, float radius, float thickness, const Paint& paint);
    void FillEllipse(Rect bounds, const Paint& paint);
    void FillCircle(Vector2 centre, float radius, const Paint& paint);
    // A ring of the given thickness inside the circle's edge.
    void StrokeCircle(Vector2 centre, float radius, float thickness, const Paint& paint);
    // A line with round caps.
    void DrawLine(Vector2 from, Vector2 to, float thickness, const Paint& paint);
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, const Paint& paint);

    // Pixel-art outline: every transparent pixel within `thickness` pixels of
    // a visible one takes the colour.
    void Outline(Color32 colour, int thickness = 1);
    // Draws another canvas over this one with its top-left corner at (x, y).
    void Blit(const PixelCanvas& source, int x, int y);

private:
    // Fills the pixels of bounds (grown by one pixel for the soft edge) by the
    // signed distance from each pixel centre to the shape (negative inside).
    template <typename SignedDistance>
    void FillShape(Rect bounds, const Paint& paint, SignedDistance distance);

    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
