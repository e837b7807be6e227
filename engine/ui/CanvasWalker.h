#pragma once
// Walks interface trees in drawing order: canvases by sortingOrder (ties in
// hierarchy order), and within a canvas depth-first, parents before their
// children and later siblings after (on top of) earlier ones. Inactive
// objects and everything under them are skipped. For each element it works
// out where it is drawn (its layout rectangle and the map to the screen,
// with every scale and rotation above it and the pressed look of buttons),
// what masks above it leave visible, and whether it is shown greyed.
// Drawing and the pointer hit test both walk this way.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/UiTransform.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Scene;

struct UiElement {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null: an object without one, laid out as its parent
    Rect layout;                    // canvas units, y up
    UiTransform toScreen;
    std::optional<Rect> clip;       // screen pixels left visible by masks above
    bool disabledLook = false;      // inside a widget that is not interactable
    const Graphic* pressTarget = nullptr;  // darkened: its button is held
};

class CanvasWalker {
public:
    // A held button is drawn this much smaller.
    static constexpr float PRESSED_SCALE = 0.95f;

    using Visit = std::function<void(const UiElement&)>;

    // The scene's active, enabled canvases that are not inside another one,
    // lowest sortingOrder first.
    static std::vector<Canvas*> Canvases(Scene& scene);
    // `enter` before an element's children, `leave` after them.
    static void Walk(Canvas& canvas, const Visit& enter, const Visit& leave = {});
    // Every canvas of the scene in turn.
    static void WalkAll(Scene& scene, const Visit& enter, const Visit& leave = {});

    static std::optional<Rect> Intersect(const std::optional<Rect>& clip, Rect area);
};

}  // namespace engine
