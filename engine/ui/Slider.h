#pragma once
// A bar with a value in 0..1 shown by a fill rectangle (health bars, volume).
// Interactable sliders follow the pointer along their width.
#include <algorithm>

#include "engine/ui/UiEvent.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Slider : public Component {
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

private:
    void ApplyToRects();
    float value_ = 1;
};

}  // namespace engine
