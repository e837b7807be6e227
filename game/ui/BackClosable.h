#pragma once
// Lets an open thing (a dialog, a sheet, a panel) be closed by the phone's back key. Put one on the
// object that is active while the thing is open, with the action that closes it; the back key asks
// the one opened last first, so a press closes the topmost thing and the next press the one beneath.
// Nothing else needs to know about the panel: joining is adding this component.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}

namespace game {

class BackClosable : public engine::Component {
public:
    // Closes the thing; false lets the press pass to what lies beneath.
    using CloseAction = std::function<bool()>;

    explicit BackClosable(CloseAction close) : close_(std::move(close)) {}

    // The usual way to join: the thing is open while `panel` is active, and `close` shuts it.
    static BackClosable& Join(engine::GameObject& panel, std::function<void()> close);
    // The back key presses `button` (the panel's own Close, with its sound) while it can be pressed.
    static BackClosable& Join(engine::GameObject& panel, engine::Button& button);

    // Offers the press to the open things, topmost first; true when one of them took it.
    static bool CloseTopmost();
    static bool AnyOpen() { return !open_.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Leave();

    CloseAction close_;
    static inline std::vector<BackClosable*> open_;  // in the order they opened, topmost last
};

}  // namespace game
