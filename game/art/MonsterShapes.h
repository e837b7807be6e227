#pragma once
// The monster families without limbs to speak of: slimes, bats, mushrooms,
// spiders, ghosts, elementals and octopuses. Each draws in the 80×80 design
// space (ground at y = 74) and tells where its head ends.
#include "game/art/MonsterCrest.h"

namespace game {

class Sketch;
struct MonsterLook;

class MonsterShapes {
public:
    static MonsterCrest Slime(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Bat(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Mushroom(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Spider(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Ghost(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Elemental(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Octopus(Sketch& sketch, const MonsterLook& look);
};

}  // namespace game
