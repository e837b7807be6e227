/*
 * Turns the scene's object tree into a stream of UiElement callbacks. Canvases gathers the
 * outermost enabled canvases, and Walk starts each one from an element that covers the whole
 * reference screen. From there Walker::Visit recurses: every object derives its layout, screen
 * map, clip and looks from its parent's element, hands the result to the callbacks and passes a
 * copy down to its children. Nothing is kept between walks, so each one sees the tree as it
 * stands, and callbacks must not add, remove or reorder objects during a walk.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/ClassMemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// What a component is to the walk, the first that applies in this order.
enum class UiPart : uint8_t { None, Rect, Mask, Scroll, Selectable, Canvas };

// Depends on the component's class alone, never on its state, so partOf can keep the answer in its
// memo; enabled() therefore has to be tested by the callers. dynamic_cast also matches derived
// classes, so a Button counts as Selectable.
UiPart uiPartOf(const Component& c) {
    if (dynamic_cast<const RectTransform*>(&c)) return UiPart::Rect;
    if (dynamic_cast<const RectMask*>(&c)) return UiPart::Mask;
    if (dynamic_cast<const ScrollRect*>(&c)) return UiPart::Scroll;
    if (dynamic_cast<const Selectable*>(&c)) return UiPart::Selectable;
    if (dynamic_cast<const Canvas*>(&c)) return UiPart::Canvas;
    return UiPart::None;
}

UiPart partOf(const Component& c) {
    static ClassMemo<UiPart> parts(uiPartOf);
    return parts.Of(c);
}

// Stops descending at the first enabled canvas, which is why nested canvases are not listed: Visit
// reaches them as ordinary elements. Where an object's canvas is disabled, the search goes on into
// its children, so an enabled canvas below it is found as a root of its own.
void CollectCanvases(GameObject& object, std::vector<Canvas*>& found) {
    if (!object.activeSelf()) return;
    for (const auto& component : object.components()) {
        if (component->IsDestroyed() || partOf(*component) != UiPart::Canvas) continue;
        // The object's first canvas decides, as GetComponent finds it.
        if (!component->enabled()) break;
        found.push_back(static_cast<Canvas*>(component.get()));
        return;
    }
    for (Transform* child : object.transform().children()) CollectCanvases(child->gameObject(), found);
}

// Holds references to the caller's callbacks, so it must not outlive the call that made it. The
// viewport parameter is passed by value: a scroll view that replaces it affects only its own
// subtree, not its siblings.
struct Walker {
    const CanvasWalker::Visit& enter;
    const CanvasWalker::Visit& leave;

    // The viewport of a scroll view above, which clips like a mask.
    void Visit(GameObject& object, const UiElement& parent, const RectTransform* viewport = nullptr) {
        if (!object.activeSelf() || object.IsDestroyed()) return;
        // An object without a RectTransform keeps these inherited values, so its children are laid
        // out as if they hung directly from its parent.
        UiElement element;
        element.object = &object;
        element.clip = parent.clip;
        element.disabledLook = parent.disabledLook;
        element.pressTarget = parent.pressTarget;
        element.toScreen = parent.toScreen;
        element.layout = parent.layout;
        bool masks = false;
        const Selectable* selectable = nullptr;
        for (const auto& component : object.components()) {
            Component* c = component.get();
            switch (partOf(*c)) {
                case UiPart::Rect: element.rect = static_cast<RectTransform*>(c); break;
                case UiPart::Mask: masks = masks || c->enabled(); break;
                case UiPart::Scroll:
                    if (c->enabled()) {
                        viewport = static_cast<ScrollRect*>(c)->viewport;
                        // A scroll view with no viewport set clips its children to its own
                        // rectangle instead.
                        masks = masks || !viewport;
                    }
                    break;
                case UiPart::Selectable:
                    if (c->enabled() && !selectable) selectable = static_cast<Selectable*>(c);
                    break;
                case UiPart::Canvas:
                case UiPart::None: break;
            }
        }
        // Tested after the loop because the scroll view and the RectTransform may come in either
        // order among the components.
        if (element.rect && element.rect == viewport) masks = true;
        if (element.rect) {
            element.layout = element.rect->LayoutIn(parent.layout);
            const Vector3 scale = object.transform().localScale();
            const float rotation = object.transform().localRotationZ();
            if (scale.x != 1 || scale.y != 1 || rotation != 0) {
                const Rect& r = element.layout;
                const Vector2 pivot{r.x + r.width * element.rect->pivot.x, r.y + r.height * element.rect->pivot.y};
                // Built on the parent's map, so scales and rotations accumulate down the tree
                // while layout itself stays unscaled.
                element.toScreen = element.toScreen.About(pivot, {scale.x, scale.y}, rotation);
            }
            // A held widget shrinks towards its middle, wherever its pivot is.
            if (selectable && selectable->IsPressed()) {
                const float pressed = CanvasWalker::PRESSED_SCALE;
                // A held widget 200 units wide is drawn 190 wide about the same middle, and its
                // children shrink with it because they inherit this map.
                element.toScreen = element.toScreen.About(element.layout.Center(), {pressed, pressed}, 0);
            }
        }
        if (selectable) {
            // Only ever switched on, so everything inside a greyed widget stays greyed, even a
            // widget that is itself interactable. The press target, in contrast, is replaced by
            // the nearest held widget.
            if (selectable->LooksDisabled()) element.disabledLook = true;
            if (selectable->IsPressed()) element.pressTarget = selectable->PressTarget();
        }
        enter(element);
        // The object's own mask goes only into the copy for its children; the element given to
        // enter and leave carries just the clip of the masks above it.
        UiElement below = element;
        if (masks) below.clip = CanvasWalker::Intersect(element.clip, element.toScreen.Bounds(element.layout));
        // Visits only look: nothing changes the tree while it is walked.
        for (Transform* child : object.transform().children()) Visit(child->gameObject(), below, viewport);
        // leave may be empty, and calling an empty std::function throws; enter has no such test
        // and must always be set.
        if (leave) leave(element);
    }
};

}  // namespace

std::vector<Canvas*> CanvasWalker::Canvases(Scene& scene) {
    std::vector<Canvas*> found;
    for (GameObject* root : scene.ActiveRootObjects()) CollectCanvases(*root, found);
    // The sort has to be stable, or canvases with equal sortingOrder could change places and cover
    // each other differently.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

void CanvasWalker::Walk(Canvas& canvas, const Visit& enter, const Visit& leave) {
    // The clip stays empty here, which means unclipped, so a canvas is not cut at the screen edge
    // by the walk itself.
    UiElement screen;
    screen.layout = {0, 0, float(Renderer::REFERENCE_WIDTH), float(Renderer::REFERENCE_HEIGHT)};
    screen.toScreen = UiTransform::CanvasToScreen(float(Renderer::REFERENCE_HEIGHT));
    Walker{enter, leave}.Visit(canvas.gameObject(), screen);
}

void CanvasWalker::WalkAll(Scene& scene, const Visit& enter, const Visit& leave) {
    for (Canvas* canvas : Canvases(scene)) Walk(*canvas, enter, leave);
}

// An empty clip means no limit, so areas that do not overlap must give a rectangle of zero size,
// not an empty optional. With a clip spanning x 0 to 100 and an area spanning 150 to 200, x0 is
// 150 and x1 is 100, and the width is held at 0.
std::optional<Rect> CanvasWalker::Intersect(const std::optional<Rect>& clip, Rect area) {
    if (!clip) return area;
    const float x0 = std::max(clip->x, area.x), y0 = std::max(clip->y, area.y);
    const float x1 = std::min(clip->xMax(), area.xMax()), y1 = std::min(clip->yMax(), area.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
