/*
 * Creates themed widgets with the Korean words as their first text, then attaches a component that
 * holds both languages.
 */
#include "game/ui/LocaleWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LocaleTextManual.h"

namespace game {

engine::Label& LocaleWidgets::Text(engine::GameObject& parent, const std::string& name, const std::string& ko,
                                   const std::string& en, engine::Theme::TextRole role) {
    engine::Label& label = engine::Theme::Text(parent, name, ko, role);
    label.gameObject().AddComponent<LocaleTextManual>(ko, en);
    return label;
}

engine::Button& LocaleWidgets::Button(engine::GameObject& parent, const std::string& name, const std::string& ko,
                                      const std::string& en, engine::Theme::ButtonStyle style, engine::Vector2 size) {
    engine::Button& button = engine::Theme::MakeButton(parent, name, ko, style, size);
    // The words belong to the caption's label, so the component goes on the caption's object and
    // not on the button's own, just as Text puts it beside its label.
    engine::Theme::CaptionOf(button).gameObject().AddComponent<LocaleTextManual>(ko, en);
    return button;
}

}  // namespace game
