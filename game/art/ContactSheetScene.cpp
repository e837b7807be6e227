/*
 * Builds a scene that shows the art pixel for pixel, with no game logic behind it. Build creates a
 * camera and a page-wide strip, then lays out heroes, monster rows and icons from grid constants
 * in screen pixels measured from the top left. Place and Strip turn those pixel positions into
 * world units, so the grid code never deals with the camera's space. Register ties Build to the
 * scene's name, and it must run before the engine is asked for that scene.
 */
#include "game/art/ContactSheetScene.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "game/art/ArtLibrary.h"
#include "game/art/BackgroundArt.h"
#include "game/art/HeroArt.h"
#include "game/art/IconArt.h"
#include "game/art/MonsterArt.h"
#include "game/art/MonsterLook.h"

namespace game {

namespace {

constexpr float SCREEN_WIDTH = float(engine::Renderer::REFERENCE_WIDTH);
constexpr float SCREEN_HEIGHT = float(engine::Renderer::REFERENCE_HEIGHT);
constexpr float PIXELS_PER_UNIT = engine::Sprite::DEFAULT_PIXELS_PER_UNIT;

// Places a sprite so that its picture's top-left pixel lands on a whole screen pixel, one picture pixel to one
// screen pixel.
void Place(engine::Scene& scene, const engine::Sprite& sprite, float left, float top, int sortingOrder = 0) {
    // A sprite without a picture leaves its cell empty and the rest of the sheet is still built.
    if (!sprite.texture) return;
    engine::GameObject& object = scene.CreateObject("Picture");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingOrder = sortingOrder;
    const float width = sprite.source.width, height = sprite.source.height;
    // The pivot counts upward from the picture's bottom while screen rows count downward, hence 1
    // - pivot.y.
    const float screenX = left + sprite.pivot.x * width, screenY = top + (1 - sprite.pivot.y) * height;
    // The world's origin is the middle of the screen with y up, so x subtracts half the width and
    // y is flipped.
    object.transform().SetPosition({(screenX - SCREEN_WIDTH / 2) / PIXELS_PER_UNIT, (SCREEN_HEIGHT / 2 - screenY) / PIXELS_PER_UNIT, 0});
    // Cancels the sprite's own density: a hero at 34 pixels per unit would otherwise be drawn at a
    // different size from one at 25.
    const float scale = sprite.pixelsPerUnit / PIXELS_PER_UNIT;
    object.transform().SetLocalScale({scale, scale, 1});
}

// A strip of one colour behind a row: a 1×1 picture stretched.
void Strip(engine::Scene& scene, float top, float height, engine::Color32 colour, const std::string& key) {
    engine::SceneRenderer* drawing = engine::SceneRenderer::Current();
    if (!drawing) return;
    auto texture = drawing->Art("art/contact-sheet/" + key, [colour] { return engine::PixelCanvas(1, 1, colour); },
                                engine::TextureFilter::Nearest);
    if (!texture) return;
    // At one pixel per unit the picture is one unit square with its pivot at the top left, so the
    // scale below is the strip's size in units.
    engine::Sprite sprite = engine::Sprite::Whole(std::move(texture), {0, 1}, 1);
    engine::GameObject& object = scene.CreateObject("Strip");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingOrder = -10;
    object.transform().SetPosition({-SCREEN_WIDTH / 2 / PIXELS_PER_UNIT, (SCREEN_HEIGHT / 2 - top) / PIXELS_PER_UNIT, 0});
    object.transform().SetLocalScale({SCREEN_WIDTH / PIXELS_PER_UNIT, height / PIXELS_PER_UNIT, 1});
}

// A strip in the colour of a background's ground, a little darkened, so each row of monsters is seen on its land.
engine::Color32 GroundColour(int theme) {
    const engine::PixelCanvas background = BackgroundArt::Draw(theme);
    // Column 4 lies left of the default arena, which starts at 22, and row 320 lies below the
    // default horizon at 250.
    return Palette::Shade(background.GetPixel(4, BackgroundArt::HEIGHT / 2), 0.9f);
}

}  // namespace

void ContactSheetScene::Build(engine::Scene& scene) {
    engine::Scene::ConstructionScope scope(scene);
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    Strip(scene, 0, SCREEN_HEIGHT, engine::Color32::Hex(0x2b2f45), "page");

    for (int number = 0; number < HERO_COUNT; ++number) {
        // Hero 13 falls in column 3 of row 1: left is 3 * 72 + (72 - 48) / 2 = 228, top is 8 + 62
        // = 70.
        const float left = float(number % COLUMNS * CELL_WIDTH + (CELL_WIDTH - HeroArt::WIDTH) / 2);
        const float top = float(TOP + number / COLUMNS * HERO_CELL_HEIGHT);
        Place(scene, ArtLibrary::HeroSprite(number), left, top);
    }
    // A row holds ten stages, as many as share a background, so the row number serves as the theme
    // number.
    for (int row = 0; row < MONSTER_COUNT / COLUMNS; ++row) {
        Strip(scene, float(MONSTERS_TOP + row * MONSTER_CELL_HEIGHT), MONSTER_CELL_HEIGHT, GroundColour(row),
              "row" + std::to_string(row));
    }
    for (int stage = 0; stage < MONSTER_COUNT; ++stage) {
        const int size = MonsterLook::IsBossStage(stage) ? MonsterArt::BOSS_SIZE : MonsterArt::SIZE;
        const float left = float(stage % COLUMNS * CELL_WIDTH + (CELL_WIDTH - size) / 2);
        // Counts up from the row's lower edge so that small monsters and bosses stand on the same
        // line.
        const float top = float(MONSTERS_TOP + (stage / COLUMNS + 1) * MONSTER_CELL_HEIGHT - size);
        Place(scene, ArtLibrary::MonsterSprite(stage), left, top, MonsterLook::IsBossStage(stage) ? 1 : 0);
    }
    for (int icon = 0; icon < IconArt::COUNT; ++icon) {
        // The step is two pixels less than an icon's width, so neighbouring pictures overlap by
        // two columns.
        Place(scene, ArtLibrary::IconSprite(Icon(icon)), float(8 + icon * (IconArt::SIZE - 2)), float(ICONS_TOP));
    }
}

void ContactSheetScene::Register(engine::Engine& engine) { engine.RegisterScene(NAME, [](engine::Scene& scene) { Build(scene); }); }

}  // namespace game
