/*
 * Keeps a value clamped to 0..1 and shows it through the anchors of the fill and handle, so they
 * follow when the slider is resized.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping: setting 1.5 on a full slider notifies nobody.
    const bool changed = clamped != value_;
    value_ = clamped;
    ApplyToRects();
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    ApplyToRects();
}

void Slider::ApplyToRects() {
    if (fillRect) {
        fillRect->anchorMin = {0, fillRect->anchorMin.y};
        fillRect->anchorMax = {value_, fillRect->anchorMax.y};
    }
    if (handleRect) {
        handleRect->anchorMin = {value_, handleRect->anchorMin.y};
        handleRect->anchorMax = {value_, handleRect->anchorMax.y};
    }
}

void Slider::Follow(const PointerEvent& event) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!interactable || !rect) return;
    const Rect area = rect->ScreenRect();
    // A pointer at 150 on a bar from 100 to 300 gives 0.25; SetValue clamps positions beyond the
    // ends.
    if (area.width > 0) SetValue((event.position.x - area.x) / area.width);
}

}  // namespace engine
