#pragma once
// Builds the collection book (hidden) on a canvas: a window with the hero and
// monster tabs, one scrolling grid of cards per tab and a close button. The
// cards themselves are made when the scene starts, from the catalogs.
namespace engine {
class GameObject;
}

namespace game {

class CollectionWindow;

class CollectionWindowBuilder {
public:
    static constexpr int COLUMNS = 3;

    static CollectionWindow& Build(engine::GameObject& canvas);
};

}  // namespace game
