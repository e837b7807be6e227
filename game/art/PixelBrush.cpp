/*
 * Turns shapes into whole pixels on a canvas the brush refers to but does not own. Ellipses, rings
 * and polygons test pixel centres, at x + 0.5 and y + 0.5, and the filled shapes reach the canvas
 * through Dot, which chooses between replacing and blending. Translucent colours therefore build
 * up wherever a method covers a pixel twice, which Glow relies on. InkOutline and
 * MirrorLeftToRight instead rework what is already drawn, so they belong after the shapes they
 * should affect.
 */
#include "game/art/PixelBrush.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

using engine::Color32;
using engine::Vector2;

// A fully transparent colour leaves the canvas untouched, so it cannot be used to erase.
void PixelBrush::Dot(int x, int y, Color32 colour) {
    if (colour.a == 255) {
        canvas_.SetPixel(x, y, colour);
    } else if (colour.a > 0) {
        canvas_.BlendPixel(x, y, colour);
    }
}

void PixelBrush::Rect(int x, int y, int width, int height, Color32 colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) Dot(column, row, colour);
    }
}

void PixelBrush::RoundedRect(engine::Rect rect, float radius, Color32 top, Color32 bottom) {
    const int left = int(std::lround(rect.x)), first = int(std::lround(rect.y));
    const int width = int(std::lround(rect.width)), height = int(std::lround(rect.height));
    // The radius is held to half the shorter side, so the insets from left and right cannot cross.
    const float r = std::min(radius, float(std::min(width, height)) / 2);
    for (int row = 0; row < height; ++row) {
        // How far the corner's arc cuts into this row, measured at the row's centre.
        const float fromEdge = float(std::min(row, height - 1 - row)) + 0.5f;
        int inset = 0;
        // The inset is the gap between the rectangle's side and the arc. With r = 5, the first row
        // is 0.5 from the edge and is cut by 5 - sqrt(4.75), about 2.8, so 3 pixels; the second
        // row is cut by 1.
        if (fromEdge < r) inset = int(std::lround(r - std::sqrt(std::max(0.0f, r * r - (r - fromEdge) * (r - fromEdge)))));
        // A single row has no gradient to spread, and height - 1 would divide by zero.
        const Color32 colour = height > 1 ? Palette::Mix(top, bottom, float(row) / float(height - 1)) : top;
        Rect(left + inset, first + row, width - 2 * inset, 1, colour);
    }
}

void PixelBrush::Ellipse(float centreX, float centreY, float radiusX, float radiusY, Color32 colour) {
    if (radiusX <= 0 || radiusY <= 0) return;
    const int top = int(std::floor(centreY - radiusY)), bottom = int(std::ceil(centreY + radiusY));
    const int left = int(std::floor(centreX - radiusX)), right = int(std::ceil(centreX + radiusX));
    for (int y = top; y <= bottom; ++y) {
        const float dy = (float(y) + 0.5f - centreY) / radiusY;
        for (int x = left; x <= right; ++x) {
            const float dx = (float(x) + 0.5f - centreX) / radiusX;
            // The loop bounds are rounded outwards, so this test alone decides coverage. Dividing
            // by the radii beforehand turns the ellipse into a unit circle, which is why radii of
            // zero or less return early.
            if (dx * dx + dy * dy <= 1) Dot(x, y, colour);
        }
    }
}

void PixelBrush::Ring(float centreX, float centreY, float radiusX, float radiusY, float thickness, Color32 colour) {
    if (radiusX <= 0 || radiusY <= 0) return;
    const float innerX = radiusX - thickness, innerY = radiusY - thickness;
    const int top = int(std::floor(centreY - radiusY)), bottom = int(std::ceil(centreY + radiusY));
    const int left = int(std::floor(centreX - radiusX)), right = int(std::ceil(centreX + radiusX));
    for (int y = top; y <= bottom; ++y) {
        const float py = float(y) + 0.5f - centreY;
        for (int x = left; x <= right; ++x) {
            const float px = float(x) + 0.5f - centreX;
            if ((px * px) / (radiusX * radiusX) + (py * py) / (radiusY * radiusY) > 1) continue;
            // When the thickness uses up either radius there is no hole, and the ring becomes a
            // filled ellipse.
            const bool inner = innerX > 0 && innerY > 0 && (px * px) / (innerX * innerX) + (py * py) / (innerY * innerY) <= 1;
            if (!inner) Dot(x, y, colour);
        }
    }
}

void PixelBrush::ShadedEllipse(float centreX, float centreY, float radiusX, float radiusY, const Ramp& ramp) {
    if (radiusX <= 0 || radiusY <= 0) return;
    const int top = int(std::floor(centreY - radiusY)), bottom = int(std::ceil(centreY + radiusY));
    const int left = int(std::floor(centreX - radiusX)), right = int(std::ceil(centreX + radiusX));
    for (int y = top; y <= bottom; ++y) {
        const float dy = (float(y) + 0.5f - centreY) / radiusY;
        for (int x = left; x <= right; ++x) {
            const float dx = (float(x) + 0.5f - centreX) / radiusX;
            const float inside = dx * dx + dy * dy;
            // Outside pixels must be skipped before the square root below, whose argument would be
            // negative for them.
            if (inside > 1) continue;
            // The surface normal of a ball against a light from the upper left and front.
            const float dz = std::sqrt(1 - inside);
            const float light = -0.45f * dx - 0.55f * dy + 0.70f * dz;
            // The middle of the ball gets light 0.70 and so the mid tone. The shine sits near dx =
            // -0.45, dy = -0.55, where light comes to almost 1, while the lower right rim goes
            // below zero and turns dark.
            const Color32 tone = light < 0.25f ? ramp.dark : light < 0.78f ? ramp.mid : light < 0.95f ? ramp.light : ramp.shine;
            Dot(x, y, tone);
        }
    }
}

void PixelBrush::ShadedRect(int x, int y, int width, int height, const Ramp& ramp) {
    Rect(x, y, width, height, ramp.mid);
    // The dark edges span the full width and height and the light ones stop a pixel short, so the
    // top right and bottom left corners stay dark.
    Rect(x, y + height - 1, width, 1, ramp.dark);
    Rect(x + width - 1, y, 1, height, ramp.dark);
    Rect(x, y, width - 1, 1, ramp.light);
    Rect(x, y, 1, height - 1, ramp.light);
}

void PixelBrush::Line(Vector2 from, Vector2 to, Color32 colour, float width) {
    const float length = std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y));
    // One step per pixel of the longer axis leaves no gaps: (0, 0) to (10, 4) takes 10 steps with
    // y rising 0.4 each. At least one step keeps a line of zero length from dividing by zero.
    const int steps = std::max(1, int(std::ceil(length)));
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / float(steps);
        const float x = from.x + (to.x - from.x) * t, y = from.y + (to.y - from.y) * t;
        if (width <= 1) {
            Dot(int(std::floor(x)), int(std::floor(y)), colour);
        } else {
            // The discs overlap from step to step, so a translucent thick line comes out denser
            // than its colour's alpha.
            Ellipse(x, y, width / 2, width / 2, colour);
        }
    }
}

void PixelBrush::Polygon(const std::vector<Vector2>& corners, Color32 colour) {
    if (corners.size() < 3) return;
    float top = corners[0].y, bottom = corners[0].y;
    for (const Vector2& corner : corners) top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    std::vector<float> crossings;
    for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
        const float scan = float(y) + 0.5f;
        crossings.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
            // Counting a corner on the scan line as above it makes a corner shared by two edges
            // count consistently, so crossings come in pairs. It also skips horizontal edges, for
            // which the division below would be by zero.
            if ((a.y <= scan) == (b.y <= scan)) continue;
            crossings.push_back(a.x + (scan - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings are filled pair by pair, so areas enclosed twice stay empty. Crossings
        // at 2.3 and 6.6 fill pixels 2 to 6, whose centres run from 2.5 to 6.5.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixels whose centre lies between the two crossings.
            const int first = int(std::ceil(crossings[i] - 0.5f)), last = int(std::floor(crossings[i + 1] - 0.5f));
            for (int x = first; x <= last; ++x) Dot(x, y, colour);
        }
    }
}

void PixelBrush::Glow(float centreX, float centreY, float radiusX, float radiusY, Color32 colour, int bands) {
    for (int band = 0; band < bands; ++band) {
        // The ellipses shrink and stack. With four bands and alpha 100, each has alpha 20 at 1,
        // 0.75, 0.5 and 0.25 of the radii, so the rim gets one layer and the middle four. An alpha
        // below bands + 1 truncates to zero and draws nothing.
        const float share = 1.0f - float(band) / float(bands);
        Ellipse(centreX, centreY, radiusX * share, radiusY * share,
                colour.WithAlpha(uint8_t(float(colour.a) / float(bands + 1))));
    }
}

void PixelBrush::InkOutline(Color32 ink) {
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as picture and
    // the outline would spread across the canvas.
    const engine::PixelCanvas original = canvas_;
    const int width = canvas_.Width(), height = canvas_.Height();
    constexpr int NEIGHBOURS[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels with alpha from 128 to 199 are kept as they are, yet are too faint to cause
            // an outline beside them.
            if (original.GetPixel(x, y).a >= 128) continue;
            bool found = false;
            Color32 edge;
            for (const auto& step : NEIGHBOURS) {
                const Color32 neighbour = original.GetPixel(x + step[0], y + step[1]);
                if (neighbour.a < 200) continue;
                const Color32 tone = Palette::Mix(Palette::Shade(neighbour, 0.35f), ink, 0.55f);
                // The darkest neighbour decides, so outlines read evenly.
                if (!found || tone.r + tone.g + tone.b < edge.r + edge.g + edge.b) edge = tone;
                found = true;
            }
            if (found) canvas_.SetPixel(x, y, edge.WithAlpha(255));
        }
    }
}

void PixelBrush::MirrorLeftToRight(int axis) {
    for (int y = 0; y < canvas_.Height(); ++y) {
        // The axis lies between two pixels: with axis 40, column 39 is copied to 40 and column 0
        // to 79.
        for (int x = 0; x < axis; ++x) canvas_.SetPixel(2 * axis - 1 - x, y, canvas_.GetPixel(x, y));
    }
}

}  // namespace game
