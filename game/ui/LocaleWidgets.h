#pragma once
// The theme's texts and buttons with their words in both languages: each
// shows its Korean or English text once the scene awakes (after the scene's
// language manager), so builders need no locale while they build.
#include <string>

#include "engine/theme/Theme.h"

namespace game {

class LocaleWidgets {
public:
    static engine::Label& Text(engine::GameObject& parent, const std::string& name, const std::string& ko,
                               const std::string& en, engine::Theme::TextRole role);
    static engine::Button& Button(engine::GameObject& parent, const std::string& name, const std::string& ko,
                                  const std::string& en, engine::Theme::ButtonStyle style,
                                  engine::Vector2 size = engine::Theme::BUTTON);
};

}  // namespace game
