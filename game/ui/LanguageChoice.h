#pragma once
// One language's button of the options panel. The language in use is marked
// (the button turns green) and pressing it only clicks: choosing a language
// reloads the title scene, which would take a player out of the game to
// "change" to the language already shown.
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
