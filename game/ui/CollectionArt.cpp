/*
 * Paints small pictures on pixel canvases and turns them into sprites through the current scene
 * renderer. Each public method passes Drawn a key and a drawing function; Drawn hands both to the
 * renderer, or returns an empty sprite when there is none. Later strokes cover earlier ones, so
 * the order inside each function matters: outlines and shades come before the fills that lie on
 * them.
 */
#include "game/ui/CollectionArt.h"

#include <functional>
#include <string>

#include "engine/graphics/SceneRenderer.h"
#include "engine/render/PixelCanvas.h"

namespace game {

namespace {

using engine::Color32;
using engine::PixelCanvas;

// The prefix sets these keys apart from pictures that other code requests from the same renderer,
// so each key need only be unique within this group.
engine::Sprite Drawn(const std::string& key, const std::function<PixelCanvas()>& draw) {
    engine::SceneRenderer* renderer = engine::SceneRenderer::Current();
    if (!renderer) return {};
    return renderer->Picture("collection." + key, draw);
}

// Two circles and a triangle, all shrunk by inset. With inset 3 the radius falls from 11 to 8 and
// the tip rises from 41 to 36.2, so a second heart drawn over the first leaves the first showing
// as an outline.
void HeartShape(PixelCanvas& canvas, float inset, Color32 colour) {
    canvas.FillCircle({17, 18}, 11 - inset, colour);
    canvas.FillCircle({31, 18}, 11 - inset, colour);
    canvas.FillTriangle({7 + inset * 1.4f, 23}, {41 - inset * 1.4f, 23}, {24, 41 - inset * 1.6f}, colour);
}

}  // namespace

engine::Sprite CollectionArt::Heart() {
    return Drawn("heart", [] {
        PixelCanvas canvas(48, 48);
        HeartShape(canvas, 0, Color32::Hex(0x9c1f3a));
        HeartShape(canvas, 3, Color32::Hex(0xff5a6e));
        canvas.FillCircle({16, 16}, 3.5f, Color32(255, 255, 255, 170));
        return canvas;
    });
}

engine::Sprite CollectionArt::Sword() {
    return Drawn("sword", [] {
        PixelCanvas canvas(48, 48);
        const Color32 dark = Color32::Hex(0x3a3f52);
        // Blade, guard and grip are each drawn twice along the same line, dark and then 4 narrower
        // in colour, which leaves a dark rim of 2 on both sides.
        canvas.DrawLine({13, 35}, {38, 10}, 9, dark);
        canvas.DrawLine({13, 35}, {38, 10}, 5, Color32::Hex(0xe4e9f2));
        canvas.DrawLine({9, 27}, {21, 39}, 8, dark);
        canvas.DrawLine({9, 27}, {21, 39}, 4, Color32::Hex(0xf5c443));
        canvas.DrawLine({12, 36}, {6, 42}, 7, dark);
        canvas.DrawLine({12, 36}, {6, 42}, 3, Color32::Hex(0x9a5b2e));
        return canvas;
    });
}

engine::Sprite CollectionArt::Book() {
    return Drawn("book", [] {
        PixelCanvas canvas(96, 96);
        const Color32 white = Color32::Hex(0xffffff);
        const Color32 shade(40, 30, 70, 90);
        // The shade goes first, 3 lower; the white book then covers all of it but a thin edge
        // below.
        for (const auto& [offset, colour] : {std::pair{3.0f, shade}, std::pair{0.0f, white}}) {
            canvas.FillRoundedRect({14, 18 + offset, 32, 58}, 6, colour);
            canvas.FillRoundedRect({50, 18 + offset, 32, 58}, 6, colour);
            // The pages end at 46 and begin again at 50; this strip from 44 to 52 joins them at
            // the spine.
            canvas.FillRect({44, 22 + offset, 8, 54}, colour);
        }
        const Color32 line(0, 0, 0, 60);
        for (float y : {32.0f, 44.0f, 56.0f}) {
            canvas.FillRect({21, y, 18, 4}, line);
            canvas.FillRect({57, y, 18, 4}, line);
        }
        canvas.FillRect({47, 20, 2, 56}, Color32(0, 0, 0, 50));
        return canvas;
    });
}

engine::Sprite CollectionArt::Question() {
    return Drawn("question", [] {
        PixelCanvas canvas(64, 96);
        const Color32 white = Color32::Hex(0xffffff);
        canvas.StrokeCircle({32, 30}, 20, 10, white);
        // The ring's lower left is cut away, leaving the hook of the mark.
        for (int y = 30; y < 56; ++y) {
            for (int x = 6; x < 32; ++x) canvas.SetPixel(x, y, Color32(0, 0, 0, 0));
        }
        // Drawn after the cut: the stem is 10 wide around x 32, so its left half lies in the
        // cleared area and would otherwise be erased.
        canvas.DrawLine({32, 50}, {32, 62}, 10, white);
        canvas.FillCircle({32, 80}, 7, white);
        return canvas;
    });
}

engine::Sprite CollectionArt::Confetti() {
    return Drawn("confetti", [] {
        PixelCanvas canvas(16, 10);
        canvas.FillRoundedRect({0, 0, 16, 10}, 2, Color32::Hex(0xffffff));
        return canvas;
    });
}

}  // namespace game
