#pragma once
// The monster families with heads and limbs: beasts, goblins, skeletons,
// golems and giants, serpents, dragons, demons and dark knights. Each draws
// in the 80×80 design space (ground at y = 74) and tells where its head ends.
#include "game/art/MonsterCrest.h"

namespace game {

class Sketch;
struct MonsterLook;

class MonsterFigures {
public:
    static MonsterCrest Beast(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Goblin(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Skeleton(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Golem(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Serpent(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Dragon(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Demon(Sketch& sketch, const MonsterLook& look);
    static MonsterCrest Knight(Sketch& sketch, const MonsterLook& look);
};

}  // namespace game
