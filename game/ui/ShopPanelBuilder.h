#pragma once
// Builds the four shop panels (hidden) over the lower part of the main screen, between the monster and
// the bottom bar, each a titled window with a scrolling list of rows and a close button, and puts the
// four shop buttons into the bottom bar's shop slots. The rows themselves are made by the shop manager
// when the scene starts.
#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}

namespace game {

class ShopManager;

class ShopPanelBuilder {
public:
    static constexpr engine::Rect PANEL{8, 430, 704, 696};  // reference pixels, y down

    static void Build(engine::GameObject& canvas, engine::GameObject& bottomBar, ShopManager& shops);
};

}  // namespace game
