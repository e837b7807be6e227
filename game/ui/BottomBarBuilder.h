#pragma once
// The main scene's bottom bar: a dark strip across the foot of the screen
// with room for SLOT_COUNT equal buttons, each an icon over a short caption
// in both languages. Slots are counted from the left: the four shops, then
// the field actions (the collection book, reorder, batch combine).
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class CollectionWindow;
class Game;

class BottomBarBuilder {
public:
    static constexpr int SLOT_COUNT = 7;
    static constexpr float HEIGHT = 150;  // reference pixels from the bottom of the screen
    static constexpr float BUTTON_WIDTH = 96;
    static constexpr float BUTTON_HEIGHT = 128;
    static constexpr int HERO_SHOP_SLOT = 0;
    static constexpr int BATTLE_SHOP_SLOT = 1;
    static constexpr int SUPPORT_SHOP_SLOT = 2;
    static constexpr int GOLD_SHOP_SLOT = 3;
    static constexpr int BOOK_SLOT = 4;
    static constexpr int REORDER_SLOT = 5;
    static constexpr int BATCH_COMBINE_SLOT = 6;

    // The strip itself, along the bottom of the canvas.
    static engine::GameObject& Build(engine::GameObject& canvas);
    // A button in one slot of the bar.
    static engine::Button& AddButton(engine::GameObject& bar, int slot, const std::string& name,
                                     const engine::Sprite& icon, const std::string& ko, const std::string& en);
    // The book, reorder and batch-combine buttons.
    static void AddFieldActions(engine::GameObject& bar, Game& game, CollectionWindow& book);
};

}  // namespace game
