#pragma once
// Builds the title's help panel (hidden): how to play, step by step in both languages, in a scrolling
// list, with a close button bound to the manager.
namespace engine {
class GameObject;
}

namespace game {

class TitleSceneManager;

class HelpPanelBuilder {
public:
    static engine::GameObject& Build(engine::GameObject& canvas, TitleSceneManager& manager);
};

}  // namespace game
