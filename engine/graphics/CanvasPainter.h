#pragma once
// Draws the scene's interface canvases in order (see CanvasWalker): images,
// labels and interface particles of every active element, clipped by the
// masks above them, with the pressed and disabled looks of widgets.
#include <optional>

#include "engine/graphics/ImagePainter.h"
#include "engine/graphics/LabelPainter.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;
class Renderer;
class Scene;
class TextRenderer;
class TintCache;
struct UiElement;

class CanvasPainter {
public:
    static constexpr float PRESSED_DARKEN = 0.8f;

    // Without a text renderer labels draw nothing.
    CanvasPainter(Renderer& renderer, const Texture& white, const Sprite& dot, TextRenderer* text, TintCache& tints);

    void Paint(Scene& scene);
    void Forget(const GameObject& object);

    // The colours of the pressed and disabled looks.
    static Color Pressed(Color colour);
    static Color Disabled(Color colour);

private:
    void Enter(const UiElement& element);
    void ClipTo(const std::optional<Rect>& clip);

    Renderer& renderer_;
    const Sprite& dot_;
    ImagePainter images_;
    std::optional<LabelPainter> labels_;
    std::optional<Rect> clip_;
};

}  // namespace engine
