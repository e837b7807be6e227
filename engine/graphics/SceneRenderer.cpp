/*
 * Turns a scene into one frame and keeps the pictures that code has drawn for it. DrawFrame walks
 * the active objects into two lists, sorts them, and draws the world list, the canvases and then
 * the overlay list, so the order of those three steps decides what covers what. Art and Picture
 * share one map from key to sprite, and a texture's entry in tints_ must go along with its entry
 * in that map.
 */
#include "engine/graphics/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/ClassMemo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticlePainter.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int DOT_SIZE = 32;

PixelCanvas softDot() {
    PixelCanvas dot(DOT_SIZE, DOT_SIZE);
    const float centre = DOT_SIZE / 2.0f;
    for (int y = 0; y < DOT_SIZE; ++y) {
        for (int x = 0; x < DOT_SIZE; ++x) {
            // Measured from the pixel's middle and in radii, so the rim is at 1 and the corners,
            // lying beyond it, are clamped to fully clear.
            const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / centre;
            const float t = std::clamp(1 - distance, 0.0f, 1.0f);
            // Full in the middle, fading smoothly to nothing at the rim.
            const float alpha = std::min(1.0f, t * t * (3 - 2 * t) * 1.6f);
            dot.SetPixel(x, y, Color32(255, 255, 255, Color32::ToByte(alpha)));
        }
    }
    return dot;
}

// What a component is to the world pass, the first that applies in this order.
enum class WorldPart : uint8_t { None, Canvas, Sprite, Particles };

// The answer depends on the class of the object alone, never on its fields, which is what lets
// partOf ask through a memo that outlives the frame.
WorldPart worldPartOf(const Component& c) {
    if (dynamic_cast<const Canvas*>(&c)) return WorldPart::Canvas;
    if (dynamic_cast<const SpriteRenderer*>(&c)) return WorldPart::Sprite;
    if (dynamic_cast<const ParticleSystem*>(&c)) return WorldPart::Particles;
    return WorldPart::None;
}

WorldPart partOf(const Component& c) {
    static ClassMemo<WorldPart> parts(worldPartOf);
    return parts.Of(c);
}

// Sprites and particle systems both draw their creationIndex from DrawOrder, so the two kinds can
// be compared: order 0 index 7 comes before order 1 index 3, and that before order 1 index 5.
bool lessInOrder(const auto& a, const auto& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.creationIndex < b.creationIndex;
}

// From an object's own space to the screen, through the camera.
UiTransform worldToScreen(const Transform& transform, const OrthographicView& view) {
    // The mapping is flat and linear, so the images of the origin and of one unit along x and y
    // describe it whole; subtracting the origin leaves the two axes with scale, turn and the flip
    // of y in them.
    const Vector2 origin = view.WorldToScreen(transform.TransformPoint({0, 0, 0}));
    const Vector2 x = view.WorldToScreen(transform.TransformPoint({1, 0, 0})) - origin;
    const Vector2 y = view.WorldToScreen(transform.TransformPoint({0, 1, 0})) - origin;
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

}  // namespace

SceneRenderer::SceneRenderer(Renderer& renderer) : renderer_(renderer), atlas_(renderer), tints_(renderer) {
    current_ = this;
    font_ = Font::OpenHangul();
    // Without a font text_ stays null, and the canvas painter below is given that null.
    if (font_) text_ = std::make_unique<TextRenderer>(renderer_, *font_);
    white_ = renderer_.CreateTexture(PixelCanvas(1, 1, Color32(255, 255, 255)), TextureFilter::Nearest);
    if (auto dot = renderer_.CreateTexture(softDot(), TextureFilter::Linear)) dot_ = Sprite::Whole(dot);
    // Made here and not in the initializer list, because it takes what the lines above create.
    canvases_.emplace(renderer_, *white_, dot_, text_.get(), tints_);
}

SceneRenderer::~SceneRenderer() {
    // A renderer made later may have taken the place already, and then it must stay.
    if (current_ == this) current_ = nullptr;
}

std::shared_ptr<const Texture> SceneRenderer::Art(const std::string& key, const std::function<PixelCanvas()>& draw,
                                                  TextureFilter filter) {
    // A key whose texture was refused is found here too and answers null without drawing again.
    if (auto found = art_.find(key); found != art_.end()) return found->second.texture;
    PixelCanvas pixels = draw();
    std::shared_ptr<const Texture> texture = renderer_.CreateTexture(pixels, filter);
    // Only the software renderer (headless) pays for tinting a texture; a window's renderer
    // tints for free, so it needs no copies nor their sources in memory.
    if (texture && renderer_.IsHeadless()) tints_.Keep(*texture, std::move(pixels));
    // The empty sprite records a refusal, so that the drawing code is not run again at each
    // request.
    art_.emplace(key, texture ? Sprite::Whole(texture) : Sprite{});
    return texture;
}

Sprite SceneRenderer::Picture(const std::string& key, const std::function<PixelCanvas()>& draw, TextureFilter filter,
                              int group) {
    if (auto found = art_.find(key); found != art_.end()) return found->second;
    if (renderer_.IsHeadless()) {
        // Art enters the key into art_ itself, so this branch must not add it a second time.
        auto texture = Art(key, draw, filter);
        return texture ? Sprite::Whole(std::move(texture)) : Sprite{};
    }
    PixelCanvas pixels = draw();
    std::optional<Sprite> placed;
    if (ArtAtlas::Fits(pixels)) placed = atlas_.Place(pixels, filter, group);
    // Pictures that do not fit a page, or that the atlas did not place, get a texture of their
    // own.
    if (!placed) {
        auto texture = renderer_.CreateTexture(pixels, filter);
        placed = texture ? Sprite::Whole(std::move(texture)) : Sprite{};
    }
    art_.emplace(key, *placed);
    return *placed;
}

void SceneRenderer::ForgetArt(const std::string& key) {
    const auto found = art_.find(key);
    if (found == art_.end()) return;
    // This must come before the erase, which may free the texture: tints_ goes by its address, and
    // a new texture at the same address would be shown with the old one's pixels.
    if (found->second.texture) tints_.Forget(*found->second.texture);
    art_.erase(found);
}

void SceneRenderer::ForgetUnusedArt(std::string_view prefix) {
    // The map is sorted, so keys with the prefix lie side by side: for "ab" the walk starts at the
    // first key not below "ab", passes "abc" and stops at "b".
    for (auto it = art_.lower_bound(std::string(prefix)); it != art_.end() && it->first.starts_with(prefix);) {
        // A count of 1 is the map's own hold. A refused picture has no texture and counts 0, so it
        // is let go as well and may be tried again.
        if (it->second.texture.use_count() > 1) {
            ++it;
            continue;
        }
        if (it->second.texture) tints_.Forget(*it->second.texture);
        it = art_.erase(it);
    }
}

void SceneRenderer::OnRender() {
    DrawFrame(Engine::Instance().scene());
    renderer_.Present();
}

// An inactive or destroyed object returns before its children are reached, which hides the whole
// tree below it. A disabled component is merely passed over, so a disabled canvas does not end the
// walk.
void SceneRenderer::CollectWorld(GameObject& object) {
    if (!object.activeSelf() || object.IsDestroyed()) return;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->enabled()) continue;
        switch (partOf(*c)) {
            case WorldPart::Canvas: return;  // the interface pass draws this tree
            case WorldPart::Sprite:
                // Sprites without a texture or wholly transparent never reach the sort or
                // DrawSprite.
                if (auto* sprite = static_cast<SpriteRenderer*>(c); sprite->sprite.texture && sprite->color.a > 0) {
                    world_.push_back({sprite->sortingOrder, sprite->creationIndex(), sprite, nullptr});
                }
                break;
            case WorldPart::Particles:
                if (auto* particles = static_cast<ParticleSystem*>(c); !particles->particles().empty()) {
                    auto& list = particles->drawOverInterface ? overlay_ : world_;
                    list.push_back({particles->sortingOrder, particles->creationIndex(), nullptr, particles});
                }
                break;
            case WorldPart::None: break;
        }
    }
    for (Transform* child : object.transform().children()) CollectWorld(child->gameObject());
}

void SceneRenderer::DrawFrame(Scene& scene) {
    renderer_.Clear(clearColor);
    // The lists hold bare pointers into the scene, good for this frame only, so they are emptied
    // before each collection.
    world_.clear();
    overlay_.clear();
    for (GameObject* root : scene.ActiveRootObjects()) CollectWorld(*root);
    std::stable_sort(world_.begin(), world_.end(), lessInOrder<WorldDrawable, WorldDrawable>);
    std::stable_sort(overlay_.begin(), overlay_.end(), lessInOrder<WorldDrawable, WorldDrawable>);
    for (const WorldDrawable& item : world_) {
        if (item.sprite) DrawSprite(*item.sprite);
        if (item.particles) DrawParticles(*item.particles);
    }
    canvases_->Paint(scene);
    // CollectWorld puts nothing but particle systems here, so the pointer needs no check.
    for (const WorldDrawable& item : overlay_) DrawParticles(*item.particles);
}

void SceneRenderer::DrawSprite(const SpriteRenderer& renderer) {
    const Sprite& sprite = renderer.sprite;
    const Transform& transform = renderer.transform();
    const OrthographicView view = Camera::MainView();
    const Vector3 scale = transform.lossyScale();
    const float ppu = view.PixelsPerUnit();
    const Vector2 worldSize = sprite.WorldSize();
    // The size uses the scale without its sign; a negative scale comes back as a flip in the
    // options below.
    const float width = worldSize.x * std::abs(scale.x) * ppu, height = worldSize.y * std::abs(scale.y) * ppu;
    if (width <= 0 || height <= 0) return;
    const Vector2 at = view.WorldToScreen(transform.position());
    // The sprite's pivot has y up; the screen's has y down.
    const Rect destination{at.x - sprite.pivot.x * width, at.y - (1 - sprite.pivot.y) * height, width, height};
    // With the pivot inside the sprite no corner is farther off than the diagonal: a 30 by 40
    // sprite reaches at most 50, well within 70.
    const float reach = width + height;  // covers any turn about the pivot
    if (at.x + reach < 0 || at.x - reach > Renderer::REFERENCE_WIDTH || at.y + reach < 0 ||
        at.y - reach > Renderer::REFERENCE_HEIGHT) {
        return;
    }
    DrawOptions options;
    options.tint = renderer.color;
    // The screen's y runs down, so the same turn has the opposite sign there.
    options.rotation = -transform.rotationZ();
    options.pivot = {sprite.pivot.x, 1 - sprite.pivot.y};
    // Unequal means exactly one of the two mirrors it; a flipped sprite with a negative scale
    // shows unflipped.
    options.flipX = renderer.flipX != (scale.x < 0);
    options.flipY = renderer.flipY != (scale.y < 0);
    renderer_.Draw(sprite, destination, options);
}

void SceneRenderer::DrawParticles(const ParticleSystem& particles) {
    ParticlePainter::Draw(renderer_, particles, worldToScreen(particles.transform(), Camera::MainView()), dot_);
}

void SceneRenderer::OnObjectDestroyed(GameObject& object) { canvases_->Forget(object); }

}  // namespace engine
