#pragma once
// The building blocks of the interface screens built in code, so that every
// panel, caption, button and switch of the game looks alike.
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Toggle;
}  // namespace engine

namespace game {

class UiWidgets {
public:
    static constexpr engine::Color BACKDROP = engine::Color(0, 0, 0, 0.55f);
    static constexpr engine::Color WINDOW = engine::Color(0.16f, 0.21f, 0.36f, 0.97f);
    static constexpr engine::Color BAR = engine::Color(0.08f, 0.10f, 0.18f, 0.78f);
    static constexpr engine::Color ACCEPT = engine::Color(0.22f, 0.62f, 0.35f);
    static constexpr engine::Color DECLINE = engine::Color(0.70f, 0.27f, 0.25f);
    static constexpr engine::Color NEUTRAL = engine::Color(0.33f, 0.40f, 0.58f);
    static constexpr engine::Color TEXT = engine::Color(1, 1, 1);

    // A child object with a layout rectangle (centre-anchored, 100×100).
    static engine::GameObject& Element(engine::GameObject& parent, const std::string& name);
    static engine::RectTransform& RectOf(engine::GameObject& object);
    // A rounded panel tinted by colour.
    static engine::Image& Panel(engine::GameObject& parent, const std::string& name, engine::Color colour);
    // A dimmed layer over the whole parent that catches the pointer, so nothing below it can be pressed.
    static engine::Image& Backdrop(engine::GameObject& parent, const std::string& name);
    static engine::Label& Text(engine::GameObject& parent, const std::string& name, const std::string& text,
                               int fontSize);
    // A caption that shows ko or en by the locale once the scene awakes.
    static engine::Label& LocaleCaption(engine::GameObject& parent, const std::string& name, const std::string& ko,
                                        const std::string& en, int fontSize);
    // A rounded button with a caption in both languages.
    static engine::Button& Button(engine::GameObject& parent, const std::string& name, const std::string& ko,
                                  const std::string& en, engine::Color colour);
    // An on/off switch: a track whose knob slides right and turns green while on.
    static engine::Toggle& Switch(engine::GameObject& parent, const std::string& name);
};

}  // namespace game
