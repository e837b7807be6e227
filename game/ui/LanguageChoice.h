#pragma once
// One language's button of the options panel. The language in use is marked
// (the button turns green) and pressing it only clicks. Choosing another
// reloads the title scene: on the title at once, during play only after the
// player agrees to leave the game for the title.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class LanguageChoice : public engine::Component {
public:
    LanguageChoice(std::string locale, engine::Image& face) : locale_(std::move(locale)), face_(face) {}

    bool IsCurrent() const;
    // Bound to the button.
    void Choose();

protected:
    void Start() override;

private:
    std::string locale_;
    engine::Image& face_;
};

}  // namespace game
