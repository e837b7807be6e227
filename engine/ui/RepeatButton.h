#pragma once
// A button that also acts again and again while it is held: after being held for `repeatInterval`
// it calls onRepeat, and again every interval, until onRepeat answers false or the press ends. A press
// that repeated does not click when it is released, so a hold never acts once more than it showed.
// Without an onRepeat it is a plain button.
#include <functional>

#include "engine/ui/Button.h"

namespace engine {

class RepeatButton : public Button {
public:
    // Answers whether to go on repeating.
    std::function<bool()> onRepeat;
    float repeatInterval = 0.15f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    float heldTime_ = 0;
    float nextRepeat_ = 0;
    bool repeated_ = false;
    bool stopped_ = false;
};

}  // namespace engine
