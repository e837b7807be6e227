#pragma once
// Builds the options panel (hidden) on a canvas: the power-save, music and
// effects switches, the Korean/English language buttons and a close button.
// The scene's SoundManager must be built before it.
namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class OptionManager;

class OptionsPanelBuilder {
public:
    static OptionManager& Build(engine::GameObject& canvas);
    // A gear button under parent that opens the panel; the caller places its RectTransform.
    static engine::Button& BuildOpenButton(engine::GameObject& parent, OptionManager& options);
};

}  // namespace game
