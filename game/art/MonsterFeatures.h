#pragma once
// Faces and adornments that every monster family shares, drawn in the 80×80
// design space of a monster picture (ground at y = 74): big round eyes (a
// boss's glow red), fangs, brows, a boss's crown and horns.
#include "engine/math/Vector2.h"

namespace game {

class Sketch;
struct MonsterLook;

class MonsterFeatures {
public:
    static constexpr float GROUND = 74;

    // One eye; a boss's burns without a pupil.
    static void Eye(Sketch& sketch, const MonsterLook& look, engine::Vector2 centre, float radius);
    // Two eyes mirrored about the centre line, with brows that frown on bosses.
    static void Eyes(Sketch& sketch, const MonsterLook& look, engine::Vector2 left, float radius);
    // A grin from left to right with two fangs.
    static void Fangs(Sketch& sketch, engine::Vector2 left, float width);
    // A crown whose base centre sits at `base`, `width` wide.
    static void Crown(Sketch& sketch, const MonsterLook& look, engine::Vector2 base, float width);
    // Curved horns rising from either side of `base`, `spread` apart.
    static void Horns(Sketch& sketch, const MonsterLook& look, engine::Vector2 base, float spread, float length);
    static void Shadow(Sketch& sketch, float width);
};

}  // namespace game
