#pragma once
// A scene ("ContactSheet") that lays every hero and every monster side by
// side at their true pixel size, for a person to look over the art:
//   herofold --headless --scene ContactSheet --seconds 0.1 --screenshot sheet.png
// From the top: the heroes ten to a row, the monsters ten to a row (each row
// one range of stages, on a strip of its background's colour), then the icons.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class ContactSheetScene {
public:
    static constexpr const char* NAME = "ContactSheet";
    static constexpr int HERO_COUNT = 40;
    static constexpr int MONSTER_COUNT = 100;
    static constexpr int COLUMNS = 10;
    static constexpr int CELL_WIDTH = 72;
    static constexpr int HERO_CELL_HEIGHT = 62;
    static constexpr int MONSTER_CELL_HEIGHT = 86;
    static constexpr int TOP = 8;
    static constexpr int MONSTERS_TOP = TOP + 4 * HERO_CELL_HEIGHT + 10;
    static constexpr int ICONS_TOP = MONSTERS_TOP + 10 * MONSTER_CELL_HEIGHT + 12;

    static void Build(engine::Scene& scene);
    static void Register(engine::Engine& engine);
};

}  // namespace game
