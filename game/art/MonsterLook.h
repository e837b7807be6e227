#pragma once
// What a monster's picture shows, worked out from its stage (0-based) and,
// when the catalog gives one, its sprite name ("monsters/cave_bat" is a bat).
// Known words pick the family and its natural colours; other stages take a
// family and a colour by stage. Every tenth stage (10, 20, ... as the player
// counts) is a boss: bigger, darker, crowned or horned, with glowing eyes.
#include <string_view>

#include "engine/render/Color32.h"
#include "game/art/Palette.h"

namespace game {

enum class MonsterFamily {
    Slime, Bat, Mushroom, Beast, Goblin, Spider, Skeleton, Ghost, Serpent, Golem, Elemental, Dragon, Demon, Knight, Octopus
};

// Family-specific touches a name can ask for (a rat's round ears, a cyclops's one eye).
enum class MonsterTrait { None, RoundEars, PointedEars, Tusks, Horns, Mane, OneEye, ManyHeads, Hooded, Flesh, Ice, Stone, Feathers };

struct MonsterLook {
    static constexpr int STAGES_PER_BOSS = 10;

    int stage = 0;
    MonsterFamily family = MonsterFamily::Slime;
    MonsterTrait trait = MonsterTrait::None;
    bool boss = false;
    bool fierce = false;  // later stages frown
    int variant = 0;  // small changes among monsters of one family
    Ramp body, belly, accent;
    engine::Color32 eye;  // the iris, or the glow of a boss's eyes

    static MonsterLook Of(int stage, std::string_view spriteName = {});
    static bool IsBossStage(int stage) { return stage % STAGES_PER_BOSS == STAGES_PER_BOSS - 1; }
};

}  // namespace game
