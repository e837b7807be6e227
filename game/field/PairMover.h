#pragma once
// How the automatic combines (the magnet and the batch combine) merge a pair: both heroes are picked
// (no drag, no attack), moved to their midpoint and combined there. Whatever happens meanwhile, no
// hero is left picked: a pair that CombineUnits refuses, or whose partner was taken away during the
// move, goes back to standing where it is.
namespace game {

class Game;
class Unit;

class PairMover {
public:
    static constexpr float MOVE_SECONDS = 0.5f;

    // Whether an automatic combine may pick this hero: not combine-locked, not of the highest number
    // (no combine takes it; it would only be moved and let go again), and not held by the player or
    // picked by another automatic combine.
    static bool Pickable(const Game& game, const Unit& unit);
    static void MovePairTogether(Unit& unit1, Unit& unit2);
};

}  // namespace game
