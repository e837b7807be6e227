/*
 * Creates one background object per theme and gives each the stage range, edge colours and two
 * callbacks its MapActivator needs. No picture is drawn while building: the activator calls back
 * for it when its stages begin and has it forgotten when they end. Drawing and forgetting meet
 * through the key, which both derive from the theme number.
 */
#include "game/stages/StageBackgrounds.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/field/SpriteFactory.h"
#include "game/stages/MapActivator.h"

namespace game {

namespace {

// Where things stand, in canvas pixels (half the screen's): the monster's mound, the arena, the portal.
constexpr BackgroundLayout LAYOUT{.horizon = 250,
                                  .mound = {95, 206, 170, 40},
                                  .arena = {22, 296, 316, 222},
                                  .portal = {29, 541},
                                  .barTop = 565};

}  // namespace

engine::PixelCanvas StageBackgrounds::Draw(int theme) { return BackgroundArt::Draw(theme, LAYOUT); }

engine::Sprite StageBackgrounds::Picture(int theme) {
    return SpriteFactory::Get(PictureKey(theme), [theme] { return Draw(theme); }, {0.5f, 0.5f}, PIXELS_PER_UNIT);
}

std::string StageBackgrounds::PictureKey(int theme) { return "background/" + std::to_string(theme); }

// With ten stages to a theme, indexes 0 to 9 give theme 0 and 10 gives theme 1. The clamp keeps
// stages past the last theme on that theme, and negative ones on the first.
int StageBackgrounds::ThemeOfStage(int32_t stageNumber) {
    return std::clamp(stageNumber / STAGES_PER_THEME, 0, THEME_COUNT - 1);
}

void StageBackgrounds::Build(engine::Scene& scene, int monsterCount) {
    engine::Scene::ConstructionScope scope(scene);
    for (int theme = 0; theme < THEME_COUNT; ++theme) {
        engine::GameObject& background = scene.CreateObject("Background" + std::to_string(theme + 1));
        auto& picture = background.AddComponent<engine::SpriteRenderer>();
        picture.sortingOrder = SORTING_ORDER;
        auto& activator = background.AddComponent<MapActivator>();
        // The theme is captured by value, since both callbacks run long after the loop variable is
        // gone.
        activator.drawPicture = [theme] { return Picture(theme); };
        activator.forgetPicture = [theme] { SpriteFactory::Forget(PictureKey(theme)); };
        // Activator ranges count from 1, unlike ThemeOfStage: with ten stages to a theme, theme 1
        // covers 11 to 20. For the last theme MaxStage still holds its default of 100 here, so 60
        // monsters give 100 and 140 give 140.
        activator.MinStage = theme * STAGES_PER_THEME + 1;
        // The last picture stays for every later stage.
        activator.MaxStage = theme == THEME_COUNT - 1 ? std::max(monsterCount, activator.MaxStage)
                                                      : (theme + 1) * STAGES_PER_THEME;
        activator.barTop = BackgroundArt::TopEdge(theme).ToColor();
        activator.barBottom = BackgroundArt::BottomEdge(theme).ToColor();
        // Every background starts parked; the first fixed step brings in the one whose range fits.
        background.transform().SetPosition(activator.outSide);
    }
}

}  // namespace game
