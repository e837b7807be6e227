#include "game/ui/FloatingLabel.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/field/Utility.h"
#include "game/ui/GUIController.h"

namespace game {

void FloatingLabel::SetText(const std::string& text, const std::string& color) {
    if (centerText) centerText->SetText("<color=" + color + ">" + text + "</color>");
}

void FloatingLabel::StartFadeFrom(engine::Vector3 position, float height, float duration) {
    const GUIController* hud = GUIController::Instance;
    if (!rectTransform || !hud || !hud->CanvasRect) {
        ReturnToPool();
        return;
    }
    const engine::Vector2 start = Utility::WorldToCanvasPosition(engine::Camera::Main(), position, *hud->CanvasRect);
    engine::RectTransform* rect = rectTransform;
    rect->anchoredPosition = start;
    engine::TweenManager::Instance()
        .To<float>(&gameObject(), rect, [rect] { return rect->anchoredPosition.y; },
                   [rect](float y) { rect->anchoredPosition.y = y; }, start.y + height, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { ReturnToPool(); });
}

}  // namespace game
