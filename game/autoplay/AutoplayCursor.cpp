/*
 * Shows a finger drawn from code on its own canvas inside the running scene. The first Show builds
 * the objects, and later calls only move, scale and tint them. The class keeps bare pointers to
 * what it built, so Forget has to be told when the scene or the root object goes away; the next
 * Show then builds a new finger.
 */
#include "game/autoplay/AutoplayCursor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr int PIXELS = 64;

engine::PixelCanvas FingerPicture() {
    engine::PixelCanvas picture(PIXELS, PIXELS);
    const engine::Vector2 centre{PIXELS / 2.0f, PIXELS / 2.0f};
    picture.FillCircle(centre, PIXELS / 2.0f - 1, engine::Color32{255, 255, 255, 70});
    // The radii are 31 for the dark ring and 25 for the white one. RING_RADIUS relies on the
    // second: 25 less half the stroke of 6 gives its 22 of 64.
    picture.StrokeCircle(centre, PIXELS / 2.0f - 1, 6, engine::Color32{20, 20, 30, 230});
    picture.StrokeCircle(centre, PIXELS / 2.0f - 7, 6, engine::Color32{255, 255, 255, 255});
    return picture;
}

}  // namespace

void AutoplayCursor::Build(engine::Scene& scene) {
    engine::SceneRenderer* drawing = engine::SceneRenderer::Current();
    // With no renderer to make the texture, both pointers stay null, so Show draws nothing and
    // tries again on its next call.
    if (!drawing) return;
    root_ = &scene.CreateObject("AutoplayCursor");
    root_->AddComponent<engine::Canvas>().sortingOrder = SORTING_ORDER;
    root_->AddComponent<engine::RectTransform>().Stretch();
    engine::GameObject& finger = scene.CreateObject("Finger", &root_->transform());
    auto& rect = finger.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0}, {0.5f, 0.5f});  // placed by its middle, from the screen's corner
    rect.sizeDelta = {SIZE, SIZE};
    finger_ = &finger.AddComponent<engine::Image>();
    // The finger lies on top, right where the bot presses, so as a raycast target it would take
    // those presses itself.
    finger_->raycastTarget = false;
    finger_->sprite = engine::Sprite::Whole(drawing->renderer().CreateTexture(FingerPicture(), engine::TextureFilter::Linear));
}

void AutoplayCursor::Show(engine::Scene& scene, engine::Vector2 screen, bool pressed) {
    if (!root_) Build(scene);
    if (!finger_) return;
    auto* rect = finger_->gameObject().GetComponent<engine::RectTransform>();
    rect->anchoredPosition = engine::RectTransform::ScreenToCanvas(screen);
    // A pressed finger looks smaller and solid, as a fingertip on glass does.
    const float scale = pressed ? 0.75f : 1.0f;
    finger_->gameObject().transform().SetLocalScale({scale, scale, 1});
    finger_->color = pressed ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{1, 1, 1, 1};
}

void AutoplayCursor::Forget(const engine::GameObject* object) {
    // Null stands for the whole scene; any object other than the root leaves the pointers as they
    // are.
    if (!object || object == root_) {
        root_ = nullptr;
        finger_ = nullptr;
    }
}

}  // namespace game
