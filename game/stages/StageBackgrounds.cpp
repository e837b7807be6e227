#include "game/stages/StageBackgrounds.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/field/SpriteFactory.h"
#include "game/stages/MapActivator.h"

namespace game {

namespace {

using engine::Color32;
using engine::Paint;

struct Theme {
    uint32_t skyTop, skyBottom, hills, groundTop, groundBottom, arena, arenaEdge, accent;
};

constexpr std::array<Theme, StageBackgrounds::THEME_COUNT> THEMES{{
    {0x79c6f2, 0xd6f0ff, 0x5ea94f, 0x79bf5f, 0x4c8f41, 0x9ccf7c, 0x3d7434, 0xffffff},  // meadow
    {0xf08a5d, 0xffd9a0, 0xc98d4f, 0xe2b470, 0xbf8a4b, 0xf0cf92, 0x9c6b38, 0x3f8f4a},  // desert at dusk
    {0x1f1838, 0x563a6b, 0x34284a, 0x4a3b5c, 0x2a2236, 0x5d4c70, 0x1c1626, 0xff6a3d},  // volcano at night
}};

// Where things stand, in canvas pixels (half the screen's): the monster's mound, the arena, the portal.
constexpr float HORIZON = 250;
constexpr engine::Rect MOUND{95, 206, 170, 40};
constexpr engine::Rect ARENA{22, 296, 316, 222};
constexpr engine::Vector2 PORTAL{29, 541};
constexpr float BAR_TOP = 565;

void DrawSky(engine::PixelCanvas& canvas, const Theme& theme, int index) {
    canvas.FillRect({0, 0, float(StageBackgrounds::WIDTH), HORIZON}, Paint::Vertical(Color32::Hex(theme.skyTop),
                                                                                     Color32::Hex(theme.skyBottom)));
    if (index == 0) {
        canvas.FillCircle({300, 60}, 22, Color32::Hex(0xfff2a8));
        for (const engine::Rect cloud : {engine::Rect{30, 70, 70, 20}, engine::Rect{55, 60, 50, 22}, engine::Rect{210, 120, 80, 18}}) {
            canvas.FillEllipse(cloud, Color32(255, 255, 255, 220));
        }
    } else if (index == 1) {
        canvas.FillCircle({70, 150}, 34, Color32::Hex(0xffe08a, 230));
    } else {
        for (int star = 0; star < 40; ++star) {
            const float x = float((star * 97) % StageBackgrounds::WIDTH);
            const float y = float((star * 53) % 200);
            canvas.FillRect({x, y, 2, 2}, Color32(255, 240, 220, 200));
        }
        canvas.FillCircle({290, 55}, 16, Color32::Hex(0xf3eac8));
    }
    // Far hills along the horizon.
    for (int hill = 0; hill < 5; ++hill) {
        const float x = -30.0f + float(hill) * 85;
        canvas.FillEllipse({x, HORIZON - 40 - float(hill % 2) * 14, 130, 90}, Color32::Hex(theme.hills));
    }
}

void DrawGround(engine::PixelCanvas& canvas, const Theme& theme, int index) {
    const float width = float(StageBackgrounds::WIDTH);
    canvas.FillRect({0, HORIZON, width, float(StageBackgrounds::HEIGHT) - HORIZON},
                    Paint::Vertical(Color32::Hex(theme.groundTop), Color32::Hex(theme.groundBottom)));
    canvas.FillEllipse(MOUND, Color32::Hex(theme.groundBottom));
    canvas.FillEllipse({MOUND.x + 12, MOUND.y + 4, MOUND.width - 24, MOUND.height - 14}, Color32::Hex(theme.arena));

    canvas.FillRoundedRect(ARENA, 18, Color32::Hex(theme.arenaEdge));
    canvas.FillRoundedRect({ARENA.x + 4, ARENA.y + 4, ARENA.width - 8, ARENA.height - 8}, 15,
                           Paint::Vertical(Color32::Hex(theme.arena), Color32::Hex(theme.groundTop)));
    // Tufts, rocks or cracks scattered over the arena.
    for (int mark = 0; mark < 26; ++mark) {
        const float x = ARENA.x + 14 + float((mark * 71) % int(ARENA.width - 28));
        const float y = ARENA.y + 14 + float((mark * 37) % int(ARENA.height - 28));
        if (index == 2) {
            canvas.DrawLine({x, y}, {x + 8, y + 3}, 1.5f, Color32::Hex(theme.accent, 200));
        } else {
            canvas.FillEllipse({x, y, 6, 3}, Color32::Hex(theme.arenaEdge, 150));
        }
    }
    if (index == 1) {
        for (const float x : {12.0f, 340.0f}) {  // cacti by the arena
            canvas.FillRoundedRect({x, 262, 8, 30}, 4, Color32::Hex(theme.accent));
            canvas.FillRoundedRect({x - 6, 270, 6, 12}, 3, Color32::Hex(theme.accent));
        }
    }
    canvas.FillRect({0, BAR_TOP, width, float(StageBackgrounds::HEIGHT) - BAR_TOP}, Color32(0, 0, 0, 70));
    // The portal heroes jump out of.
    canvas.FillCircle(PORTAL, 22, Color32::Hex(0x2b1f52, 230));
    canvas.StrokeCircle(PORTAL, 22, 4, Color32::Hex(0x8fd8ff));
    canvas.StrokeCircle(PORTAL, 14, 2, Color32::Hex(0xc6a3ff, 200));
}

}  // namespace

engine::PixelCanvas StageBackgrounds::Draw(int theme) {
    engine::PixelCanvas canvas(WIDTH, HEIGHT);
    const int index = std::clamp(theme, 0, THEME_COUNT - 1);
    DrawSky(canvas, THEMES[size_t(index)], index);
    DrawGround(canvas, THEMES[size_t(index)], index);
    return canvas;
}

void StageBackgrounds::Build(engine::Scene& scene, int monsterCount) {
    engine::Scene::ConstructionScope scope(scene);
    for (int theme = 0; theme < THEME_COUNT; ++theme) {
        engine::GameObject& background = scene.CreateObject("Background" + std::to_string(theme + 1));
        auto& picture = background.AddComponent<engine::SpriteRenderer>();
        picture.sortingOrder = SORTING_ORDER;
        picture.sprite = SpriteFactory::Get("background/" + std::to_string(theme), [theme] { return Draw(theme); },
                                            {0.5f, 0.5f}, PIXELS_PER_UNIT);
        auto& activator = background.AddComponent<MapActivator>();
        activator.MinStage = theme * STAGES_PER_THEME + 1;
        // The last picture stays for every later stage.
        activator.MaxStage = theme == THEME_COUNT - 1 ? std::max(monsterCount, activator.MaxStage)
                                                      : (theme + 1) * STAGES_PER_THEME;
        background.transform().SetPosition(activator.outSide);
    }
}

}  // namespace game
