/*
 * Walks the scene's canvases and hands each enabled component of an element to the image, label or
 * particle painter, in component order. The walker supplies the layout, the map to the screen, the
 * clip and the widget state; the colour is settled here before drawing. One clip at most is pushed
 * on the renderer at a time, and it carries over between elements until a different one is needed.
 */
#include "engine/graphics/CanvasPainter.h"

#include "engine/core/ClassMemo.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ParticlePainter.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// What a component is to the painter, the first that applies in this order.
enum class PaintPart : uint8_t { None, Image, Label, OtherGraphic, Particles };

// Images and labels are graphics too, so the test for Graphic has to come after theirs.
PaintPart paintPartOf(const Component& c) {
    if (dynamic_cast<const Image*>(&c)) return PaintPart::Image;
    if (dynamic_cast<const Label*>(&c)) return PaintPart::Label;
    if (dynamic_cast<const Graphic*>(&c)) return PaintPart::OtherGraphic;
    if (dynamic_cast<const ParticleSystem*>(&c)) return PaintPart::Particles;
    return PaintPart::None;
}

PaintPart partOf(const Component& c) {
    // The casts give the same answer for all objects of one class, so it can be kept by class.
    static ClassMemo<PaintPart> parts(paintPartOf);
    return parts.Of(c);
}

}  // namespace

CanvasPainter::CanvasPainter(Renderer& renderer, const Texture& white, const Sprite& dot, TextRenderer* text,
                             TintCache& tints)
    : renderer_(renderer), dot_(dot), images_(renderer, white, tints) {
    if (text) labels_.emplace(*text);
}

Color CanvasPainter::Pressed(Color colour) {
    return {colour.r * PRESSED_DARKEN, colour.g * PRESSED_DARKEN, colour.b * PRESSED_DARKEN, colour.a};
}

Color CanvasPainter::Disabled(Color colour) {
    // Mostly grey, a little of the colour left, and a touch see-through.
    const float grey = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    // Pure red has grey 0.3; a fifth of the way back to red gives (0.44, 0.24, 0.24), and the last
    // factor makes it about (0.37, 0.20, 0.20) at alpha 0.8.
    const Color flat{grey, grey, grey, colour.a};
    return Color::Lerp(flat, colour, 0.2f) * Color(0.85f, 0.85f, 0.85f, 0.8f);
}

void CanvasPainter::Paint(Scene& scene) {
    CanvasWalker::WalkAll(scene, [this](const UiElement& element) { Enter(element); });
    // Pops the clip left by the last element, so the renderer's clip stack ends as it began.
    ClipTo(std::nullopt);
}

void CanvasPainter::ClipTo(const std::optional<Rect>& clip) {
    if (clip == clip_) return;
    // The old clip goes before the new one is pushed, so clips replace each other here and do not
    // nest.
    if (clip_) renderer_.PopClipRect();
    if (clip) renderer_.PushClipRect(*clip);
    clip_ = clip;
}

void CanvasPainter::Enter(const UiElement& element) {
    if (element.clip && (element.clip->width <= 0 || element.clip->height <= 0)) return;
    // Rows scrolled out of a list's view cost nothing to draw.
    if (element.clip && element.rect) {
        const Rect bounds = element.toScreen.Bounds(element.layout);
        // Bounds that only touch the clip's edge count as outside. The return skips the element's
        // particles as well.
        if (bounds.xMax() <= element.clip->x || bounds.x >= element.clip->xMax() || bounds.yMax() <= element.clip->y ||
            bounds.y >= element.clip->yMax()) {
            return;
        }
    }
    for (const auto& component : element.object->components()) {
        Component* c = component.get();
        if (!c->enabled()) continue;
        const PaintPart part = partOf(*c);
        // Other graphics come in here too but match neither draw below, so they paint nothing.
        if (part == PaintPart::Image || part == PaintPart::Label || part == PaintPart::OtherGraphic) {
            if (!element.rect) continue;
            auto* graphic = static_cast<Graphic*>(c);
            Color colour = graphic->color;
            if (graphic == element.pressTarget) colour = Pressed(colour);
            // Applied on top of the pressed look, so an element with both is darkened first and
            // then greyed.
            if (element.disabledLook) colour = Disabled(colour);
            if (colour.a <= 0) continue;
            if (part == PaintPart::Image) {
                // The clip is set only once something is sure to be handed to a painter, which
                // spares clip changes for elements that draw nothing.
                ClipTo(element.clip);
                images_.Draw(*static_cast<Image*>(graphic), element.layout, element.toScreen, colour);
            } else if (part == PaintPart::Label && labels_) {
                ClipTo(element.clip);
                labels_->Draw(*static_cast<Label*>(graphic), element.toScreen.Bounds(element.layout),
                              element.toScreen.AxisScale().y, colour);
            }
        } else if (part == PaintPart::Particles) {
            const auto& particles = *static_cast<ParticleSystem*>(c);
            if (particles.particles().empty()) continue;
            ClipTo(element.clip);
            // Thrown from the element's pivot (the parent's centre for an object without a rectangle).
            const Rect& r = element.layout;
            const Vector2 share = element.rect ? element.rect->pivot : Vector2{0.5f, 0.5f};
            // A rectangle at x 10, 100 wide, with pivot share 0.5 throws from x 60.
            const Vector2 pivot{r.x + r.width * share.x, r.y + r.height * share.y};
            const float perUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
            // The inner map turns the system's units into layout units and moves its origin to the
            // pivot.
            ParticlePainter::Draw(renderer_, particles, element.toScreen.Then({perUnit, 0, 0, perUnit, pivot.x, pivot.y}),
                                  dot_);
        }
    }
}

void CanvasPainter::Forget(const GameObject& object) {
    if (labels_) labels_->Forget(object);
}

}  // namespace engine
