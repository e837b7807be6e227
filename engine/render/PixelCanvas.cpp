/*
 * Rasterises shapes by signed distance. Each fill or stroke call hands FillShape a bounding
 * rectangle and a function that is negative inside the shape, zero on its edge and positive
 * outside. FillShape turns that distance at a pixel's centre into coverage, picks the row's paint
 * colour and passes both to BlendPixel, which composites onto pixels_. Outline and Blit work on
 * whole pixels instead.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color32 Lerp(Color32 a, Color32 b, float t) {
    // The bytes are promoted to int before subtracting, so a falling channel works too: from 200
    // to 100 at t 0.25 gives 200 - 25 = 175.
    auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Color32 ColourAt(const Paint& paint, Rect bounds, float y) {
    if (paint.top == paint.bottom || bounds.height <= 0) return paint.top;
    // FillShape also visits rows just outside the bounds, and the clamp gives those the end
    // colours. With bounds 4 high from y 10, the first row's centre at 10.5 gives t 0.125.
    return Lerp(paint.top, paint.bottom, std::clamp((y - bounds.y) / bounds.height, 0.0f, 1.0f));
}

// Signed distance to a rectangle with rounded corners, centred at the origin.
float RoundedBoxDistance(Vector2 p, Vector2 halfSize, float radius) {
    // A radius past half the shorter side would turn the shape inside out, so an oversized one
    // makes a pill.
    radius = std::clamp(radius, 0.0f, std::min(halfSize.x, halfSize.y));
    const float qx = std::abs(p.x) - halfSize.x + radius;
    const float qy = std::abs(p.y) - halfSize.y + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The first term counts outside the inner box, the second within it. For half size (10, 5) and
    // radius 0, the point (13, 9) gives hypot(3, 4) = 5, and the centre gives max(-10, -5) = -5.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// First-order distance to an ellipse: the implicit function over its gradient.
float EllipseDistance(Vector2 p, Vector2 radii) {
    // A huge distance means no coverage, so an ellipse without width or height draws nothing, and
    // the divisions below never see a zero radius.
    if (radii.x <= 0 || radii.y <= 0) return 1e9f;
    const float nx = p.x / radii.x, ny = p.y / radii.y;
    const float f = nx * nx + ny * ny - 1;
    const float gx = 2 * p.x / (radii.x * radii.x), gy = 2 * p.y / (radii.y * radii.y);
    const float gradient = std::hypot(gx, gy);
    // The gradient vanishes at the centre, where the shorter radius is the true depth.
    return gradient > 1e-6f ? f / gradient : -std::min(radii.x, radii.y);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // The clamp keeps the nearest point on the segment, which is what rounds the ends. A segment
    // of no length takes t = 0 and becomes a dot.
    const float t = lengthSquared > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0;
    return (ap - ab * t).Magnitude();
}

Rect BoundsOf(std::initializer_list<Vector2> points) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vector2 p : points) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

// Negative sizes become zero. The pixel count relies on width_ and height_ being declared before
// pixels_, so that both are already clamped.
PixelCanvas::PixelCanvas(int width, int height, Color32 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * height_, fill) {}

Color32 PixelCanvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[size_t(y) * width_ + x];
}

void PixelCanvas::SetPixel(int x, int y, Color32 colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = colour;
}

void PixelCanvas::BlendPixel(int x, int y, Color32 colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float sa = colour.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
    if (sa <= 0) return;
    Color32& d = pixels_[size_t(y) * width_ + x];
    const float da = d.a / 255.0f;
    // outA is at least sa, which is above zero here, so channel can divide by it. Over an empty
    // pixel da is 0 and the source colour comes through undarkened; half coverage of an opaque
    // colour over an opaque pixel gives the mean of the two.
    const float outA = sa + da * (1 - sa);
    auto channel = [&](uint8_t s, uint8_t dst) {
        return uint8_t(std::lround((s * sa + dst * da * (1 - sa)) / outA));
    };
    d = {channel(colour.r, d.r), channel(colour.g, d.g), channel(colour.b, d.b), uint8_t(std::lround(outA * 255))};
}

void PixelCanvas::Fill(Color32 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

template <typename SignedDistance>
void PixelCanvas::FillShape(Rect bounds, const Paint& paint, SignedDistance distance) {
    // Coverage reaches half a pixel past the edge, so the scan goes one pixel beyond the bounds,
    // then is cut to the canvas.
    const int x0 = std::max(0, int(std::floor(bounds.x)) - 1);
    const int y0 = std::max(0, int(std::floor(bounds.y)) - 1);
    const int x1 = std::min(width_, int(std::ceil(bounds.xMax())) + 1);
    const int y1 = std::min(height_, int(std::ceil(bounds.yMax())) + 1);
    for (int y = y0; y < y1; ++y) {
        const Color32 colour = ColourAt(paint, bounds, y + 0.5f);
        for (int x = x0; x < x1; ++x) {
            // A pixel half inside the edge is half covered.
            const float coverage = std::clamp(0.5f - distance(Vector2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            if (coverage > 0) BlendPixel(x, y, colour, coverage);
        }
    }
}

void PixelCanvas::FillRect(Rect rect, const Paint& paint) { FillRoundedRect(rect, 0, paint); }

void PixelCanvas::FillRoundedRect(Rect rect, float radius, const Paint& paint) {
    const Vector2 centre = rect.Center(), half(rect.width / 2, rect.height / 2);
    FillShape(rect, paint, [=](Vector2 p) { return RoundedBoxDistance(p - centre, half, radius); });
}

void PixelCanvas::StrokeRoundedRect(Rect rect, float radius, float thickness, const Paint& paint) {
    const Vector2 centre = rect.Center(), half(rect.width / 2, rect.height / 2);
    FillShape(rect, paint, [=](Vector2 p) {
        const float d = RoundedBoxDistance(p - centre, half, radius);
        // Keeps the band between the edge and thickness inside it. With thickness 2, d = -1 gives
        // -1, in the band, while d = -3 gives max(-3, 1) = 1, in the hollow.
        return std::max(d, -d - thickness);
    });
}

void PixelCanvas::FillEllipse(Rect bounds, const Paint& paint) {
    const Vector2 centre = bounds.Center(), radii(bounds.width / 2, bounds.height / 2);
    FillShape(bounds, paint, [=](Vector2 p) { return EllipseDistance(p - centre, radii); });
}

void PixelCanvas::FillCircle(Vector2 centre, float radius, const Paint& paint) {
    FillShape({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, paint,
              [=](Vector2 p) { return (p - centre).Magnitude() - radius; });
}

void PixelCanvas::StrokeCircle(Vector2 centre, float radius, float thickness, const Paint& paint) {
    FillShape({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, paint, [=](Vector2 p) {
        const float d = (p - centre).Magnitude() - radius;
        return std::max(d, -d - thickness);
    });
}

void PixelCanvas::DrawLine(Vector2 from, Vector2 to, float thickness, const Paint& paint) {
    const float half = thickness / 2;
    Rect bounds = BoundsOf({from, to});
    // The end points alone bound only the centre line; without this margin FillShape would cut off
    // the line's thickness and caps.
    bounds = {bounds.x - half, bounds.y - half, bounds.width + thickness, bounds.height + thickness};
    FillShape(bounds, paint, [=](Vector2 p) { return SegmentDistance(p, from, to) - half; });
}

void PixelCanvas::FillTriangle(Vector2 a, Vector2 b, Vector2 c, const Paint& paint) {
    // Wind the corners one way so every edge's inside is on the same side.
    const float winding = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Corners on one line enclose nothing. This also catches two equal corners, whose edge length
    // of zero would be a divisor below.
    if (winding == 0) return;
    if (winding < 0) std::swap(b, c);
    const Vector2 corners[3] = {a, b, c};
    FillShape(BoundsOf({a, b, c}), paint, [&corners](Vector2 p) {
        float distance = -1e9f;
        for (int i = 0; i < 3; ++i) {
            const Vector2 from = corners[i], to = corners[(i + 1) % 3];
            const Vector2 edge = to - from;
            const float length = edge.Magnitude();
            // Positive on the outer side of this edge.
            distance = std::max(distance, ((p.x - from.x) * edge.y - (p.y - from.y) * edge.x) / length);
        }
        return distance;
    });
}

void PixelCanvas::Outline(Color32 colour, int thickness) {
    // Neighbours are tested in a copy, since outline pixels written to pixels_ would count as
    // visible and spread the outline further.
    const std::vector<Color32> original = pixels_;
    auto visible = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && original[size_t(y) * width_ + x].a > 0;
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (original[size_t(y) * width_ + x].a > 0) continue;
            bool near = false;
            for (int dy = -thickness; dy <= thickness && !near; ++dy) {
                for (int dx = -thickness; dx <= thickness && !near; ++dx) {
                    // The reach is a disc: thickness 1 takes the four side neighbours but not the
                    // diagonals, as 1 + 1 > 1.
                    near = dx * dx + dy * dy <= thickness * thickness && visible(x + dx, y + dy);
                }
            }
            if (near) pixels_[size_t(y) * width_ + x] = colour;
        }
    }
}

// BlendPixel drops what falls outside this canvas, so x and y may be negative or the source may
// overhang.
void PixelCanvas::Blit(const PixelCanvas& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy) {
        for (int sx = 0; sx < source.width_; ++sx) BlendPixel(x + sx, y + sy, source.GetPixel(sx, sy));
    }
}

}  // namespace engine
