/*
 * Chooses how an interface image reaches the renderer. Turned or mirrored elements take a short
 * path that draws the whole sprite or a plain rectangle; upright ones go on to the partial fills,
 * the plain rectangle, the nine-slice or the whole sprite, in that order. Straight fills,
 * nine-slices and whole sprites ask the tint cache for a coloured copy, while radial fills carry
 * the colour in their vertices.
 */
#include "engine/graphics/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/TintCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTransform.h"

namespace engine {
namespace {

// Where the sprite goes inside the rectangle when it keeps its aspect: as large as fits, centred.
Rect FitAspect(Rect area, const Sprite& sprite) {
    // Guards the divisions below; an empty sprite or area is returned unfitted.
    if (sprite.source.width <= 0 || sprite.source.height <= 0 || area.width <= 0 || area.height <= 0) return area;
    const float aspect = sprite.source.width / sprite.source.height;
    // A square sprite in a 200 by 100 area: 2 is more than 1, so the height rules, the width
    // becomes 100 and x moves in by 50.
    if (area.width / area.height > aspect) {
        const float width = area.height * aspect;
        return {area.x + (area.width - width) / 2, area.y, width, area.height};
    }
    const float height = area.width / aspect;
    return {area.x, area.y + (area.height - height) / 2, area.width, height};
}

}  // namespace

void ImagePainter::Draw(const Image& image, Rect layout, const UiTransform& toScreen, Color colour) {
    if (colour.a <= 0 || layout.width <= 0 || layout.height <= 0) return;
    const Texture* texture = image.sprite.texture.get();
    const bool filled = image.type == Image::Type::Filled;
    if (filled && image.fillAmount() <= 0) return;

    // A turned or mirrored element: whole images and plain rectangles turn with it.
    const bool upright = toScreen.IsAxisAligned() && toScreen.a > 0 && toScreen.d < 0;
    // Partial fills, slicing and the kept aspect are not applied on this path; the sprite covers
    // the whole layout.
    if (!upright) {
        const Vector2 scale = toScreen.AxisScale();
        const Vector2 centre = toScreen.Apply(layout.Center());
        // The box is given unturned around the mapped centre, and the rotation is passed beside
        // it.
        const Rect shown{centre.x - layout.width * scale.x / 2, centre.y - layout.height * scale.y / 2,
                         layout.width * scale.x, layout.height * scale.y};
        DrawOptions options;
        options.tint = colour;
        // The sign tested below is negative for an upright map (a 2, d -2 gives -4) and for a half
        // turn (a -2, d 2), but positive when one axis alone is mirrored (a -2, d -2 gives 4).
        options.rotation = toScreen.ScreenRotation();
        // The y axis pointing the other way than a turn alone would: mirrored.
        options.flipY = toScreen.a * toScreen.d - toScreen.b * toScreen.c > 0;
        if (texture) {
            renderer_.Draw(*texture, image.sprite.source, shown, options);
        } else {
            renderer_.Draw(white_, {0, 0, 1, 1}, shown, options);
        }
        return;
    }

    const Rect screen = toScreen.Bounds(layout);
    // A full image falls through and is drawn whole, so preserveAspect counts for it but not for a
    // partial fill.
    if (filled && image.fillAmount() < 1) {
        if (image.fillMethod == Image::FillMethod::Radial360) {
            DrawRadial(image, screen, colour);
        } else {
            DrawFilledStraight(image, screen, colour);
        }
        return;
    }
    if (!texture) {
        renderer_.FillRect(screen, colour);
        return;
    }
    if (image.type == Image::Type::Sliced && image.sliceBorder > 0) {
        // On whole pixels, so the nine pieces meet without a seam at any scale.
        const float x0 = std::round(screen.x), y0 = std::round(screen.y);
        // Both edges are rounded, not the width: from 10.4 to 30.8 becomes 10 to 31, which is 21
        // wide.
        const Rect snapped{x0, y0, std::round(screen.xMax()) - x0, std::round(screen.yMax()) - y0};
        const Texture* copy = tints_.Tinted(*texture, colour);
        // The copy already holds the colour, so it is drawn in white; tinting it again would apply
        // the colour twice. Without a copy the original is tinted as it is drawn.
        renderer_.DrawNineSlice(copy ? *copy : *texture, image.sprite.source, std::round(image.sliceBorder), snapped,
                                copy ? Color::White() : colour);
        return;
    }
    DrawTinted(*texture, image.sprite.source, image.preserveAspect ? FitAspect(screen, image.sprite) : screen, colour);
}

void ImagePainter::DrawTinted(const Texture& texture, Rect source, Rect destination, Color colour) {
    const Texture* copy = tints_.Tinted(texture, colour);
    DrawOptions options;
    options.tint = copy ? Color::White() : colour;
    renderer_.Draw(copy ? *copy : texture, source, destination, options);
}

// Screen and source are cut by the same share, so the art is uncovered rather than squeezed. With
// amount 0.25, 200 pixels and 40 texels become 50 and 10; origin 1 then shifts them by 150 and 30
// to the far end.
void ImagePainter::DrawFilledStraight(const Image& image, Rect screen, Color colour) {
    const float amount = image.fillAmount();
    Rect shown = screen;
    Rect source = image.sprite.source;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        shown.width = screen.width * amount;
        source.width = image.sprite.source.width * amount;
        if (image.fillOrigin == 1) {
            shown.x = screen.xMax() - shown.width;
            source.x = image.sprite.source.xMax() - source.width;
        }
    } else {
        // Screen and texels both grow downward: filling from the bottom keeps the lower part.
        shown.height = screen.height * amount;
        source.height = image.sprite.source.height * amount;
        if (image.fillOrigin != 1) {
            shown.y = screen.yMax() - shown.height;
            source.y = image.sprite.source.yMax() - source.height;
        }
    }
    if (!image.sprite.texture) {
        renderer_.FillRect(shown, colour);
        return;
    }
    DrawTinted(*image.sprite.texture, source, shown, colour);
}

void ImagePainter::DrawRadial(const Image& image, Rect screen, Color colour) {
    // A fan from the centre, sweeping from the top, through every corner the
    // sweep passes: between corners the rectangle's edge is straight.
    const Texture* texture = image.sprite.texture.get();
    const Rect source = image.sprite.source;
    const float tw = texture ? float(texture->Width()) : 1, th = texture ? float(texture->Height()) : 1;
    auto uvOf = [&](Vector2 point) {
        // Without a sprite the white texture is sampled at its middle.
        if (!texture) return Vector2{0.5f, 0.5f};
        const float u = (point.x - screen.x) / screen.width, v = (point.y - screen.y) / screen.height;
        // The share across the rectangle becomes a place in the source region, then a fraction of
        // the whole texture.
        return Vector2{(source.x + u * source.width) / tw, (source.y + v * source.height) / th};
    };
    const Vector2 centre = screen.Center();
    const float hx = screen.width / 2, hy = screen.height / 2;
    // The point where a ray from the centre at this angle (0 up, growing clockwise) leaves the rectangle.
    auto edgeAt = [&](float angle) {
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e9f;
        const float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e9f;
        const float t = std::min(tx, ty);
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    constexpr float PI = std::numbers::pi_v<float>;
    const float sweep = 2 * PI * image.fillAmount();
    const float direction = image.fillClockwise ? 1.0f : -1.0f;
    // Angle from straight up to the top right corner, 45 degrees for a square; the other three
    // follow by symmetry.
    const float corner = std::atan2(hx, hy);
    // Room for the start, four corners and the end of the sweep.
    float angles[6];
    int count = 0;
    angles[count++] = 0;
    for (float at : {corner, PI - corner, PI + corner, 2 * PI - corner}) {
        // Half of a square gives 0, 45, 135 and 180 degrees, so three triangles. A corner exactly
        // at the end is left to the entry after the loop.
        if (at < sweep) angles[count++] = at;
    }
    angles[count++] = sweep;
    vertices_.clear();
    const Vertex middle{centre, colour, uvOf(centre)};
    for (int i = 1; i < count; ++i) {
        // The corners lie symmetrically about the vertical, so negating the angles serves the
        // anticlockwise sweep with the same list.
        const Vector2 from = edgeAt(angles[i - 1] * direction), to = edgeAt(angles[i] * direction);
        vertices_.push_back(middle);
        vertices_.push_back({from, colour, uvOf(from)});
        vertices_.push_back({to, colour, uvOf(to)});
    }
    renderer_.DrawTriangles(texture ? texture : &white_, vertices_);
}

}  // namespace engine
