#pragma once
// Helpers for the art tests: counting and comparing pixels of code-drawn
// pictures, and a headless engine with a scene renderer for sprites.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Renderer.h"

namespace game {

inline int VisiblePixels(const engine::PixelCanvas& canvas) {
    int visible = 0;
    for (const engine::Color32& pixel : canvas.Pixels()) visible += pixel.a >= 128;
    return visible;
}

// Pixels whose colour or cover differs clearly between two pictures of the same size.
inline int DifferentPixels(const engine::PixelCanvas& a, const engine::PixelCanvas& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
    int different = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const engine::Color32 x = a.Pixels()[i], y = b.Pixels()[i];
        const int distance = std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) + std::abs(x.a - y.a);
        different += distance > 40;
    }
    return different;
}

inline bool SamePixels(const engine::PixelCanvas& a, const engine::PixelCanvas& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Pixels() == b.Pixels();
}

// A headless engine that draws, so the art library can make textures.
class DrawingEngine {
public:
    DrawingEngine() : renderer_(engine::Renderer::CreateHeadless()) {
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true, .seed = 1});
        if (renderer_) engine_->AddSystem<engine::SceneRenderer>(*renderer_);
    }
    engine::Engine& engine() { return *engine_; }
    engine::Renderer* renderer() { return renderer_.get(); }

private:
    std::unique_ptr<engine::Renderer> renderer_;  // outlives the engine's scene renderer
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game
