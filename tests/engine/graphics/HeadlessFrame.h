#pragma once
// A headless engine that draws: a software renderer, the scene renderer and
// the interface's pointer input, with helpers to build interface elements and
// to look at the pixels of the last frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace engine::testing {

class HeadlessFrame : public ::testing::Test {
protected:
    static constexpr Color BACKGROUND = Color::Black();

    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        scene = &engine.scene();
        drawing = &engine.AddSystem<SceneRenderer>(*renderer);
        drawing->clearColor = BACKGROUND;
        ui = &engine.AddSystem<UiInput>();
        pointer = &PointerInput::Instance();
    }

    // One frame: updates, then drawing.
    void Frame() { engine.RunFrames(1); }

    Color32 Pixel(int x, int y) { return renderer->ReadPixel(x, y); }
    bool IsBackground(int x, int y) { return Pixel(x, y) == Color32::From(BACKGROUND); }
    // Pixels in the screen rectangle that are not the background.
    int Painted(Rect area) {
        int count = 0;
        for (int y = int(area.y); y < int(area.yMax()); ++y) {
            for (int x = int(area.x); x < int(area.xMax()); ++x) count += !IsBackground(x, y);
        }
        return count;
    }
    // Pixels in the area of about this colour.
    int CountColour(Rect area, Color32 colour, int tolerance = 24) {
        int count = 0;
        for (int y = int(area.y); y < int(area.yMax()); ++y) {
            for (int x = int(area.x); x < int(area.xMax()); ++x) {
                const Color32 p = Pixel(x, y);
                count += std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                         std::abs(p.b - colour.b) <= tolerance;
            }
        }
        return count;
    }

    Canvas& MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
        GameObject& object = scene->CreateObject(name);
        object.AddComponent<RectTransform>().Stretch();
        auto& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // An element placed by its screen rectangle (pixels, y down), anchored at its parent's bottom-left corner.
    GameObject& MakeElement(Transform& parent, Rect screen, const std::string& name = "Element") {
        GameObject& object = scene->CreateObject(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0}, {0, 0});
        rect.sizeDelta = {screen.width, screen.height};
        const auto* above = parent.gameObject().GetComponent<RectTransform>();
        const Rect area = above ? above->CanvasRect() : Rect{};
        rect.anchoredPosition = {screen.x - area.x, float(Renderer::REFERENCE_HEIGHT) - screen.yMax() - area.y};
        return object;
    }

    Image& MakeImage(Transform& parent, Rect screen, Color colour, const std::string& name = "Image") {
        auto& image = MakeElement(parent, screen, name).AddComponent<Image>();
        image.color = colour;
        return image;
    }

    void Tap(Vector2 at) {
        pointer->PointerDown(at);
        pointer->PointerUp(at);
    }
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        pointer->PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            pointer->PointerMove(Vector2::Lerp(from, to, float(i) / float(steps)));
            Frame();
        }
        pointer->PointerUp(to);
    }

    std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless();
    Engine engine;
    Scene* scene = nullptr;
    SceneRenderer* drawing = nullptr;
    UiInput* ui = nullptr;
    PointerInput* pointer = nullptr;
};

}  // namespace engine::testing
