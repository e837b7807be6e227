/*
 * Runs a short message across a band by tweens. Awake publishes the manager and finds the label's
 * rectangle; ShowToast needs that rectangle and does nothing without it. Each call sets the text,
 * shows the panel, picks the band's height and queues the slides, the stand and the hiding.
 */
#include "game/ui/ToastManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ToastManager::Awake() {
    Instance = this;
    if (toastText && !toastTextRect) toastTextRect = toastText->gameObject().GetComponent<engine::RectTransform>();
}

// A newer manager may have taken Instance by now, so it is cleared only while it still points
// here.
void ToastManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ToastManager::ShowToast(const std::string& message, float duration) {
    if (!toastText || !toastTextRect || !toastPanel) return;
    toastText->SetText(message);
    toastPanel->SetActive(true);
    if (auto* band = toastPanel->GetComponent<engine::RectTransform>()) {
        // The function is tested before the call, since calling an empty std::function throws.
        const float height = standsHigher && standsHigher() ? higherBandHeight : bandHeight;
        band->SetAnchors({0.5f, height}, {0.5f, height}, {0.5f, height});
    }
    engine::RectTransform* rect = toastTextRect;
    rect->anchoredPosition = {-SLIDE_DISTANCE, 0};

    // An earlier toast's timeline keeps running; its end hides the panel.
    auto& tweens = engine::TweenManager::Instance();
    auto getX = [rect] { return rect->anchoredPosition.x; };
    auto setX = [rect](float x) { rect->anchoredPosition.x = x; };
    engine::GameObject* panel = toastPanel;
    // With a duration of 3 the label moves from -200 to 0 in 0.3 s, stands for 2.4 s and moves on
    // to 200 in 0.3 s.
    tweens.CreateSequence(&gameObject(), rect)
        .Append(tweens.To<float>(&gameObject(), rect, [] { return -SLIDE_DISTANCE; }, setX, 0, SLIDE_SHARE * duration))
        .AppendInterval(STAND_SHARE * duration)
        .Append(tweens.To<float>(&gameObject(), rect, getX, setX, SLIDE_DISTANCE, SLIDE_SHARE * duration))
        .AppendCallback([panel] { panel->SetActive(false); });
}

}  // namespace game
