/*
 * Paints the emblem from layered shapes, where each later shape covers the earlier ones, and wraps
 * the result in a sprite. Emblem passes the current SceneRenderer a fixed name and a function that
 * does the painting. Coordinates are canvas pixels with y down.
 */
#include "game/title/TitleArt.h"

#include "engine/graphics/SceneRenderer.h"
#include "engine/render/PixelCanvas.h"

namespace game {

namespace {

using engine::Color32;
using engine::Paint;
using engine::PixelCanvas;
using engine::Vector2;

// A shield: a rounded top half over a pointed, curved bottom.
void FillShield(PixelCanvas& canvas, float left, float top, float width, float height, const Paint& paint) {
    const float middle = left + width / 2;
    // The parts overlap so that no seam shows: at a height of 200 the shoulder is at 90, the
    // rectangle reaches 100 and the ellipse covers 40 to 140. The lower parts use the gradient's
    // bottom colour.
    const float shoulder = top + height * 0.45f;
    canvas.FillRoundedRect({left, top, width, height * 0.5f}, width * 0.18f, paint);
    canvas.FillTriangle({left, shoulder - 1}, {left + width, shoulder - 1}, {middle, top + height}, paint.bottom);
    canvas.FillEllipse({left, shoulder - height * 0.25f, width, height * 0.5f}, paint.bottom);
}

void Sword(PixelCanvas& canvas, Vector2 hilt, Vector2 tip) {
    // A tenth of the way from hilt to tip; the guard sits one such step up, and across is that
    // step turned by 90 degrees and made 2.2 times longer.
    const Vector2 along{(tip.x - hilt.x) / 10, (tip.y - hilt.y) / 10};
    const Vector2 guardCentre{hilt.x + along.x, hilt.y + along.y};
    const Vector2 across{-along.y * 2.2f, along.x * 2.2f};
    // The dark line is 15 wide and the bright one over it 10, which leaves an edge of 2.5 on each
    // side.
    canvas.DrawLine(guardCentre, tip, 15, Color32::Hex(0x5A4A6E));
    canvas.DrawLine(guardCentre, tip, 10, Paint::Vertical(Color32::Hex(0xFFFFFF), Color32::Hex(0xC9D3E8)));
    canvas.DrawLine({guardCentre.x - across.x, guardCentre.y - across.y},
                    {guardCentre.x + across.x, guardCentre.y + across.y}, 12, Color32::Hex(0x8A4B2A));
    canvas.DrawLine(hilt, guardCentre, 10, Color32::Hex(0x6B3A22));
    canvas.FillCircle(hilt, 8, Color32::Hex(0xFFC83D));
}

}  // namespace

engine::Sprite TitleArt::Emblem() {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return {};
    auto texture = renderer->Art("title.emblem", [] {
        PixelCanvas canvas(EMBLEM_SIZE, EMBLEM_SIZE);
        // The dark shield is 10 pixels larger than the gold one at the sides and top, which makes
        // the outline; the gold in turn shows 20 pixels at each side of the blue.
        FillShield(canvas, 48, 30, 160, 200, Color32::Hex(0x2A1E3C));
        FillShield(canvas, 58, 40, 140, 178, Paint::Vertical(Color32::Hex(0xFFE08A), Color32::Hex(0xF2A22C)));
        FillShield(canvas, 78, 62, 100, 130, Paint::Vertical(Color32::Hex(0x5B7CFA), Color32::Hex(0x3F4FC0)));
        Sword(canvas, {40, 214}, {214, 30});
        Sword(canvas, {216, 214}, {42, 30});
        canvas.FillCircle({128, 118}, 20, Color32::Hex(0xFFC83D));
        canvas.StrokeCircle({128, 118}, 20, 4, Color32::Hex(0x2A1E3C));
        return canvas;
    });
    return texture ? engine::Sprite::Whole(std::move(texture)) : engine::Sprite{};
}

}  // namespace game
