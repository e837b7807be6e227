#pragma once
// The toast: a one-line message whose label slides in from the left during the
// first tenth of its time, stands for eight tenths and slides out to the right
// during the last tenth; then the panel hides. A new toast replaces the text
// at once; the earlier toast's tweens keep running, and its end hides the panel.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class ToastManager : public engine::Component {
public:
    static constexpr float SLIDE_DISTANCE = 200;
    static constexpr float SLIDE_SHARE = 0.1f;
    static constexpr float STAND_SHARE = 0.8f;

    static inline ToastManager* Instance = nullptr;

    engine::GameObject* toastPanel = nullptr;
    engine::Label* toastText = nullptr;
    // Taken from toastText when the manager awakes.
    engine::RectTransform* toastTextRect = nullptr;

    // The band's middle (a share of the screen's height from the bottom), and where it stands
    // instead while standsHigher() holds when a toast starts: a panel then covers its usual place.
    float bandHeight = 0.5f;
    float higherBandHeight = 0.5f;
    std::function<bool()> standsHigher;

    // The message may hold rich-text tags; duration is the toast's whole time in seconds.
    void ShowToast(const std::string& message, float duration);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
