/*
 * Answers what lies under a screen point by walking the canvases for the topmost graphic, then
 * climbing its parents. Raycast climbs to the first component that takes pointer events, Scroll to
 * the first active scroll view, so the wheel still works over a button inside a list. Both give up
 * quietly when no engine exists.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// The first handler at or above the object that takes presses now.
PointerHandler* HandlerAbove(GameObject& object) {
    for (Transform* at = &object.transform(); at; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (!handler || !component->isActiveAndEnabled()) continue;
            // A slider that is only a display is passed over, so the search goes on to other
            // components and parents.
            if (auto* slider = dynamic_cast<Slider*>(component.get()); slider && !slider->interactable) continue;
            return handler;
        }
    }
    return nullptr;
}

}  // namespace

UiInput::UiInput() {
    instance_ = this;
    PointerInput::Instance().AddRaycaster(*this);
}

UiInput::~UiInput() {
    // A newer instance may have taken the place, and must keep it.
    if (instance_ == this) instance_ = nullptr;
}

UiInput& UiInput::Instance() {
    if (instance_) return *instance_;
    Engine& engine = Engine::Instance();
    if (auto* found = engine.GetSystem<UiInput>()) return *(instance_ = found);
    // The constructor sets instance_, so later calls return at the first check.
    return engine.AddSystem<UiInput>();
}

Graphic* UiInput::TopmostGraphic(Scene& scene, Vector2 screen) {
    Graphic* topmost = nullptr;
    CanvasWalker::WalkAll(scene, [&](const UiElement& element) {
        if (!element.rect) return;
        // The clip is tested in screen space, the element's own rectangle in layout space, so
        // scaled and rotated elements are hit where they are drawn.
        if (element.clip && !element.clip->Contains(screen)) return;
        Vector2 local;
        if (!element.toScreen.Invert(screen, local) || !element.layout.Contains(local)) return;
        for (const auto& component : element.object->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            // Each match replaces the one before, so the last in walking order wins.
            if (graphic && graphic->raycastTarget && graphic->enabled()) topmost = graphic;
        }
    });
    return topmost;
}

PointerHit UiInput::Raycast(Vector2 screen) {
    if (!Engine::HasInstance()) return PointerHit::Miss();
    Graphic* graphic = TopmostGraphic(Engine::Instance().scene(), screen);
    if (!graphic) return PointerHit::Miss();
    PointerHandler* handler = HandlerAbove(graphic->gameObject());
    // Blocked differs from a miss: the graphic claims the point though nothing handles it.
    return handler ? PointerHit::On(*handler) : PointerHit::Blocked();
}

bool UiInput::Scroll(Vector2 screen, float notches) {
    if (!Engine::HasInstance()) return false;
    Graphic* graphic = TopmostGraphic(Engine::Instance().scene(), screen);
    for (Transform* at = graphic ? &graphic->transform() : nullptr; at; at = at->parent()) {
        if (auto* scroll = at->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) {
            scroll->Scroll(notches);
            return true;
        }
    }
    return false;
}

}  // namespace engine
