#pragma once
// Builds the improvement status window on a canvas: a dark panel (the status text's coloured lines
// read on it) with a title, the three REBORN icons, the text and a close button. Hidden at start.
namespace engine {
class GameObject;
}

namespace game {

class ImprovementStatusWindow;

class ImprovementStatusWindowBuilder {
public:
    static ImprovementStatusWindow& Build(engine::GameObject& canvas);
};

}  // namespace game
