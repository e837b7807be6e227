/*
 * Assembles the badge from two images of equal size and centre: a disc with a plus, and a ring
 * that is drawn whole and revealed by its fill. Both pictures are drawn in code and come through
 * SpriteFactory, which keeps them by key. Build hands back only the ring, since the disc does not
 * change afterwards.
 */
#include "game/field/SpawnBadgeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/field/SpriteFactory.h"

namespace game {

namespace {

constexpr int ART_SIZE = 144;  // drawn at twice the badge's size

engine::Sprite Art(const char* key, bool ring) {
    // The picture is drawn once per key, so the disc and the ring need different keys; with a
    // shared one, the second would show the first one's picture.
    return SpriteFactory::Get(
        key,
        [ring] {
            engine::PixelCanvas canvas(ART_SIZE, ART_SIZE);
            const engine::Vector2 centre{ART_SIZE / 2.0f, ART_SIZE / 2.0f};
            if (ring) {
                // The radius is 72 - 2 = 70, the same as the disc's, so the ring runs along the
                // disc's rim.
                canvas.StrokeCircle(centre, ART_SIZE / 2.0f - 2, 14, engine::Color32::Hex(0x8fe8ff));
            } else {
                canvas.FillCircle(centre, ART_SIZE / 2.0f - 2, engine::Color32::Hex(0x221a40, 235));
                canvas.StrokeCircle(centre, ART_SIZE / 2.0f - 2, 4, engine::Color32::Hex(0xe9e3ff));
                // A plus: one more hero on the way.
                canvas.FillRoundedRect({centre.x - 8, centre.y - 30, 16, 60}, 6, engine::Color32::Hex(0xfff2b3));
                // Both bars are 60 by 16 and cross at the centre, 72: this one spans 42 to 102
                // across and 64 to 80 down.
                canvas.FillRoundedRect({centre.x - 30, centre.y - 8, 60, 16}, 6, engine::Color32::Hex(0xfff2b3));
            }
            return canvas;
        },
        {0.5f, 0.5f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT, engine::TextureFilter::Linear);
}

engine::Image& AddDisc(engine::GameObject& object, float centreX, float centreY, engine::Sprite sprite) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Place({0, 0}, {SpawnBadgeBuilder::SIZE, SpawnBadgeBuilder::SIZE}, {centreX, centreY});
    rect.pivot = {0.5f, 0.5f};
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    // The badge is for show only and must not catch touches meant for what lies beneath it.
    image.raycastTarget = false;
    return image;
}

}  // namespace

engine::Image& SpawnBadgeBuilder::Build(engine::GameObject& parent, float centreX, float centreY) {
    engine::Scene& scene = parent.scene();
    engine::Scene::ConstructionScope scope(scene);
    AddDisc(scene.CreateObject("SpawnBadge", &parent.transform()), centreX, centreY, Art("ui/spawn-badge", false));
    engine::Image& ring = AddDisc(scene.CreateObject("SpawnProgress", &parent.transform()), centreX, centreY,
                                  Art("ui/spawn-ring", true));
    // Only a Filled image is cut by its fill amount; the caller sets that amount as the spawn
    // timer runs.
    ring.type = engine::Image::Type::Filled;
    ring.fillMethod = engine::Image::FillMethod::Radial360;
    ring.fillOrigin = 0;
    ring.fillClockwise = true;
    return ring;
}

}  // namespace game
