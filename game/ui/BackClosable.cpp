/*
 * Keeps one shared list of the enabled components in opening order and offers a back press to them
 * from its end. Enabling appends to the list, disabling and destroying remove from it, and
 * CloseTopmost stops at the first action that returns true.
 */
#include "game/ui/BackClosable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

BackClosable& BackClosable::Join(engine::GameObject& panel, std::function<void()> close) {
    return panel.AddComponent<BackClosable>([close = std::move(close)] {
        close();
        return true;
    });
}

BackClosable& BackClosable::Join(engine::GameObject& panel, engine::Button& button) {
    return panel.AddComponent<BackClosable>([&button] {
        // A button that cannot be pressed now declines, and the press goes on to the panel
        // beneath.
        if (!button.interactable || !button.isActiveAndEnabled()) return false;
        button.Click();
        return true;
    });
}

bool BackClosable::CloseTopmost() {
    // A close may open or close others (a dialog's answer opens the next one), so walk a copy.
    const std::vector<BackClosable*> topmostFirst(open_.rbegin(), open_.rend());
    for (BackClosable* closable : topmostFirst) {
        // An earlier action may have closed or destroyed this one; the search compares addresses
        // only, so a stale pointer is never followed.
        if (std::find(open_.begin(), open_.end(), closable) == open_.end()) continue;
        if (closable->close_ && closable->close_()) return true;
    }
    return false;
}

void BackClosable::OnEnable() {
    // Removing first keeps each entry single and puts a reopened panel on top.
    Leave();
    open_.push_back(this);
}

void BackClosable::OnDisable() { Leave(); }

void BackClosable::OnDestroy() { Leave(); }

void BackClosable::Leave() { open_.erase(std::remove(open_.begin(), open_.end(), this), open_.end()); }

}  // namespace game
