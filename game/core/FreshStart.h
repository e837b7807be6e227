#pragma once
// How the main scene starts while no save record is read: as a new game would,
// with 2000 gold, 10 gems, the first stage, and the aggregate of a new run
// (a spawn every 7 seconds, room for 5 heroes). Applied when Game starts.
#include <cstdint>

namespace game {

class Game;

class FreshStart {
public:
    static constexpr int64_t GOLD = 2000;
    static constexpr int64_t GEM = 10;
    static constexpr int32_t STAGE = 0;

    static void ApplyToGame(Game& game);
};

}  // namespace game
