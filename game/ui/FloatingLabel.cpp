/*
 * Moves a pooled label up the canvas and estimates the space it takes. SetText records the visible
 * length that CanvasBox later turns into a width, so the text has to be set before the box is
 * asked for. StartFadeFrom converts a world position and hands over to StartRiseAt, whose tween
 * ends by returning the label to its pool.
 */
#include "game/ui/FloatingLabel.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/field/Utility.h"
#include "game/ui/GUIController.h"

namespace game {

namespace {

constexpr float GLYPH_WIDTH_PER_SIZE = 0.62f;
constexpr float LINE_HEIGHT_PER_SIZE = 1.1f;

// "<b>12</b>" counts as 2: the flag goes up before the '<' is tested and comes down after the '>'
// is, so both brackets stay uncounted.
int VisibleLength(const std::string& text) {
    int count = 0;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') inTag = true;
        if (!inTag && (static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // one per UTF-8 character
        if (c == '>') inTag = false;
    }
    return count;
}

}  // namespace

void FloatingLabel::SetText(const std::string& text, const std::string& color) {
    visibleLength = VisibleLength(text);
    if (centerText) centerText->SetText("<color=" + color + ">" + text + "</color>");
}

engine::Rect FloatingLabel::CanvasBox() const {
    if (!rectTransform || !centerText) return {};
    const float size = static_cast<float>(centerText->fontSize);
    // Five characters at size 34 with an outline of 3 give 5 * 34 * 0.62 + 6 = 111.4 wide and 34 *
    // 1.1 = 37.4 high.
    const float width = static_cast<float>(visibleLength) * size * GLYPH_WIDTH_PER_SIZE + 2 * centerText->outlineWidth;
    const float height = size * LINE_HEIGHT_PER_SIZE;
    const engine::Vector2 middle = rectTransform->anchoredPosition;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

void FloatingLabel::StartFadeFrom(engine::Vector3 position, float height, float duration) {
    const GUIController* hud = GUIController::Instance;
    // No tween will run in this case, so the label has to go back here or it would stay out of its
    // pool.
    if (!rectTransform || !hud || !hud->CanvasRect) {
        ReturnToPool();
        return;
    }
    StartRiseAt(Utility::WorldToCanvasPosition(engine::Camera::Main(), position, *hud->CanvasRect), height, duration);
}

void FloatingLabel::StartRiseAt(engine::Vector2 start, float height, float duration) {
    if (!rectTransform) {
        ReturnToPool();
        return;
    }
    engine::RectTransform* rect = rectTransform;
    rect->anchoredPosition = start;
    // Only y is animated, so x stays at the start point and CanvasBox follows the label while it
    // rises.
    engine::TweenManager::Instance()
        .To<float>(&gameObject(), rect, [rect] { return rect->anchoredPosition.y; },
                   [rect](float y) { rect->anchoredPosition.y = y; }, start.y + height, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { ReturnToPool(); });
}

}  // namespace game
