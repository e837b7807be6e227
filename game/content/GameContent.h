#pragma once
// Everything the game's rules read from the content folder: the three catalogs in authored order, the
// price tables and the language table.
#include <vector>

#include "game/economy/HeroProfile.h"
#include "game/economy/ItemProfile.h"
#include "game/economy/MonsterProfile.h"
#include "game/economy/PricePolicy.h"
#include "game/locale/LangTable.h"

namespace game {

struct GameContent {
    std::vector<HeroProfile> HeroProfiles;
    std::vector<MonsterProfile> MonsterProfiles;
    std::vector<ItemProfile> ItemProfiles;
    ::game::PricePolicy PricePolicy;
    LangTable Lang;
};

}  // namespace game
