#pragma once
// A bar with a value in 0..1 shown by a fill rectangle (health bars, volume).
// Interactable sliders follow the pointer along their width; the others
// ignore it (a press on one reaches what lies behind it).
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Component, public PointerHandler {
public:
    UiEvent<float> onValueChanged;
    bool interactable = false;
    // Its right anchor follows the value (the fill spans the slider's width).
    RectTransform* fillRect = nullptr;
    // Placed at the value along the width; optional.
    RectTransform* handleRect = nullptr;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    void ApplyToRects();
    void Follow(const PointerEvent& event);
    float value_ = 1;
};

}  // namespace engine
