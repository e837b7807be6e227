/*
 * Turns a stage number and an optional sprite name into the full description of a monster: family,
 * trait, flags and colour ramps. MonsterLook::Of first searches the name for a known word; failing
 * that, a boss stage takes an entry from the boss cycle and an ordinary stage one from the family
 * cycle. Colour is settled separately, from the stage, then the matched word, then any colour
 * word, and is darkened by depth before the ramps are built from it. The tables are constant and
 * nothing is kept between calls, so the same stage and name give the same look.
 */
#include "game/art/MonsterLook.h"

#include <array>
#include <cmath>

namespace game {

namespace {

using engine::Color32;

// A row matches when its word occurs anywhere in the last part of the sprite name, with case
// counting, so short words also hit inside longer ones. A new row must stand above any row whose
// word it contains: "hellhound" has to come before "hound", or it would lose its horns.
struct NamedMonster {
    const char* word;
    MonsterFamily family;
    MonsterTrait trait;
    // Since 0 is the marker, pure black cannot be asked for here; a near-black has to stand in.
    uint32_t colour;  // 0: the stage's own colour
};

// Checked in order, the particular before the general: "giant_spider" is a spider, "frost_giant" a giant,
// "shadow_beast" a ghost, "vampire_bat" a vampire; the last words only catch names no earlier word knew.
constexpr std::array<NamedMonster, 94> NAMED{{
    {"pirate", MonsterFamily::Ghost, MonsterTrait::Hooded, 0x9ad0c0},  // before "rat"
    {"slime", MonsterFamily::Slime, MonsterTrait::None, 0x6fd04c},
    {"jelly", MonsterFamily::Slime, MonsterTrait::None, 0x6ab0f0},
    {"ooze", MonsterFamily::Slime, MonsterTrait::None, 0x8a8a4a},
    {"toad", MonsterFamily::Slime, MonsterTrait::RoundEars, 0x5f9a3a},
    {"spider", MonsterFamily::Spider, MonsterTrait::None, 0x6a4f86},
    {"scorpion", MonsterFamily::Spider, MonsterTrait::None, 0xc0802a},
    {"crab", MonsterFamily::Spider, MonsterTrait::None, 0xd8503a},
    {"rat", MonsterFamily::Beast, MonsterTrait::RoundEars, 0x9a8c80},
    {"vampire_bat", MonsterFamily::Bat, MonsterTrait::Horns, 0x8a1f3e},
    {"vampire", MonsterFamily::Demon, MonsterTrait::None, 0x6a1a3a},
    {"bat", MonsterFamily::Bat, MonsterTrait::None, 0x7a5a9a},
    {"harpy", MonsterFamily::Bat, MonsterTrait::Mane, 0xc8849e},
    {"gargoyle", MonsterFamily::Bat, MonsterTrait::Stone, 0x8c8c9c},
    {"mushroom", MonsterFamily::Mushroom, MonsterTrait::None, 0xd8463c},
    {"chieftain", MonsterFamily::Goblin, MonsterTrait::Mane, 0x7fb04a},
    {"goblin", MonsterFamily::Goblin, MonsterTrait::None, 0x7fb04a},
    {"kobold", MonsterFamily::Goblin, MonsterTrait::Horns, 0xc9803f},
    {"bandit", MonsterFamily::Goblin, MonsterTrait::Hooded, 0x9a7a5a},
    {"hag", MonsterFamily::Goblin, MonsterTrait::Hooded, 0x7a9a5a},
    {"warlord", MonsterFamily::Goblin, MonsterTrait::Tusks, 0xb0583a},
    {"shark", MonsterFamily::Goblin, MonsterTrait::Tusks, 0x5a7a9a},
    {"orc", MonsterFamily::Goblin, MonsterTrait::Tusks, 0x6aa04a},
    {"elf", MonsterFamily::Goblin, MonsterTrait::Hooded, 0x6a5a9a},
    {"lizard", MonsterFamily::Serpent, MonsterTrait::None, 0x4aa070},
    {"boar", MonsterFamily::Beast, MonsterTrait::Tusks, 0x8a5a3c},
    {"mammoth", MonsterFamily::Beast, MonsterTrait::Tusks, 0x8a6a5a},
    {"werewolf", MonsterFamily::Beast, MonsterTrait::PointedEars, 0x6a5a4a},
    {"wolf", MonsterFamily::Beast, MonsterTrait::PointedEars, 0x8790a6},
    {"hellhound", MonsterFamily::Beast, MonsterTrait::Horns, 0xc0361f},
    {"hound", MonsterFamily::Beast, MonsterTrait::PointedEars, 0},
    {"gnoll", MonsterFamily::Beast, MonsterTrait::Mane, 0xc8a060},
    {"sphinx", MonsterFamily::Beast, MonsterTrait::Mane, 0xd8b060},
    {"minotaur", MonsterFamily::Beast, MonsterTrait::Horns, 0x8f4f2c},
    {"chimera", MonsterFamily::Beast, MonsterTrait::Mane, 0xd89a40},
    {"manticore", MonsterFamily::Beast, MonsterTrait::Mane, 0xc85a3a},
    {"behemoth", MonsterFamily::Beast, MonsterTrait::Horns, 0x6a4a3a},
    {"griffin", MonsterFamily::Dragon, MonsterTrait::Mane, 0xd8a840},
    {"thunderbird", MonsterFamily::Dragon, MonsterTrait::Mane, 0x4a6ad0},
    {"pharaoh", MonsterFamily::Skeleton, MonsterTrait::Hooded, 0xd0a040},
    {"lich", MonsterFamily::Skeleton, MonsterTrait::Hooded, 0x5a3f9a},
    {"mummy", MonsterFamily::Skeleton, MonsterTrait::Flesh, 0xd8cfa8},
    {"skeleton", MonsterFamily::Skeleton, MonsterTrait::None, 0x6a7a9a},
    {"zombie", MonsterFamily::Skeleton, MonsterTrait::Flesh, 0x8fae78},
    {"ghoul", MonsterFamily::Skeleton, MonsterTrait::Flesh, 0x8a9a8c},
    {"wraith", MonsterFamily::Ghost, MonsterTrait::Hooded, 0x6a7aa8},
    {"banshee", MonsterFamily::Ghost, MonsterTrait::Mane, 0xc4d4f4},
    {"siren", MonsterFamily::Ghost, MonsterTrait::Mane, 0x6ad0e0},
    {"shadow", MonsterFamily::Ghost, MonsterTrait::Horns, 0x3d3358},
    {"ghost", MonsterFamily::Ghost, MonsterTrait::None, 0xdfe8ff},
    {"dragon", MonsterFamily::Dragon, MonsterTrait::Horns, 0xc03a2a},
    {"wyvern", MonsterFamily::Dragon, MonsterTrait::None, 0x4a8a5a},
    {"elemental", MonsterFamily::Elemental, MonsterTrait::None, 0xe8502a},
    {"efreet", MonsterFamily::Demon, MonsterTrait::OneEye, 0xe8602a},
    {"imp", MonsterFamily::Demon, MonsterTrait::Horns, 0xd0402a},
    {"treant", MonsterFamily::Golem, MonsterTrait::Stone, 0x7a6a3a},
    {"yeti", MonsterFamily::Golem, MonsterTrait::PointedEars, 0xe0e8f4},
    {"frost", MonsterFamily::Golem, MonsterTrait::Ice, 0x8fd6f0},
    {"stone", MonsterFamily::Golem, MonsterTrait::Stone, 0x9a9486},
    {"magma", MonsterFamily::Golem, MonsterTrait::Stone, 0xc0401a},
    {"flesh", MonsterFamily::Golem, MonsterTrait::None, 0xc08a8a},
    {"golem", MonsterFamily::Golem, MonsterTrait::Stone, 0},
    {"cyclops", MonsterFamily::Golem, MonsterTrait::OneEye, 0xc89a7a},
    {"ogre", MonsterFamily::Golem, MonsterTrait::Tusks, 0xb4a070},
    {"troll", MonsterFamily::Golem, MonsterTrait::PointedEars, 0x5f8f72},
    {"titan", MonsterFamily::Golem, MonsterTrait::Horns, 0x8a7a5a},
    {"giant", MonsterFamily::Golem, MonsterTrait::None, 0},
    {"hydra", MonsterFamily::Serpent, MonsterTrait::ManyHeads, 0x3a8a6a},
    {"naga", MonsterFamily::Serpent, MonsterTrait::Hooded, 0x3aa0a0},
    {"medusa", MonsterFamily::Serpent, MonsterTrait::Hooded, 0x6a9a5a},
    {"basilisk", MonsterFamily::Serpent, MonsterTrait::Horns, 0x6a9a3a},
    {"serpent", MonsterFamily::Serpent, MonsterTrait::Horns, 0},
    {"kraken", MonsterFamily::Octopus, MonsterTrait::None, 0x8a3a7a},
    {"spawn", MonsterFamily::Octopus, MonsterTrait::OneEye, 0},
    {"eater", MonsterFamily::Octopus, MonsterTrait::OneEye, 0x3a1a6a},
    {"nightmare", MonsterFamily::Beast, MonsterTrait::Horns, 0x2a1a3a},
    {"armor", MonsterFamily::Knight, MonsterTrait::None, 0x5a4a6a},
    {"dullahan", MonsterFamily::Knight, MonsterTrait::Horns, 0x5a4030},
    {"knight", MonsterFamily::Knight, MonsterTrait::None, 0x3d3d50},
    {"angel", MonsterFamily::Demon, MonsterTrait::Feathers, 0x5a5a7a},
    {"walker", MonsterFamily::Demon, MonsterTrait::OneEye, 0x2a1a4a},
    {"harbinger", MonsterFamily::Demon, MonsterTrait::OneEye, 0x5a1a4a},
    {"demon", MonsterFamily::Demon, MonsterTrait::Horns, 0xb02a2a},
    {"mouse", MonsterFamily::Beast, MonsterTrait::RoundEars, 0},
    {"bone", MonsterFamily::Skeleton, MonsterTrait::None, 0},
    {"beast", MonsterFamily::Beast, MonsterTrait::Mane, 0},
    {"bird", MonsterFamily::Dragon, MonsterTrait::Mane, 0},
    {"fairy", MonsterFamily::Bat, MonsterTrait::Mane, 0},
    {"phantom", MonsterFamily::Ghost, MonsterTrait::None, 0},
    {"spirit", MonsterFamily::Ghost, MonsterTrait::None, 0},
    {"fire", MonsterFamily::Elemental, MonsterTrait::None, 0xe8502a},
    {"ice", MonsterFamily::Elemental, MonsterTrait::Ice, 0x8fd6f0},
    {"void", MonsterFamily::Octopus, MonsterTrait::OneEye, 0},
    {"chaos", MonsterFamily::Knight, MonsterTrait::None, 0},
}};

// The families in order of menace, for stages whose names say nothing.
constexpr std::array<MonsterFamily, 15> FAMILY_CYCLE{
    MonsterFamily::Slime,  MonsterFamily::Bat,     MonsterFamily::Mushroom,  MonsterFamily::Beast,
    MonsterFamily::Goblin, MonsterFamily::Spider,  MonsterFamily::Skeleton,  MonsterFamily::Ghost,
    MonsterFamily::Serpent, MonsterFamily::Golem,  MonsterFamily::Elemental, MonsterFamily::Octopus,
    MonsterFamily::Knight, MonsterFamily::Dragon,  MonsterFamily::Demon};

// Bosses whose names say nothing: the grandest families, each with its flourish.
struct BossForm {
    MonsterFamily family;
    MonsterTrait trait;
};
// Indexed by stage / 10, so stage 9 takes the first entry, stage 19 the second and stage 99 the
// tenth; stage 109 starts over. Inserting or moving an entry changes which form the unnamed bosses
// get.
constexpr std::array<BossForm, 10> BOSS_CYCLE{{{MonsterFamily::Goblin, MonsterTrait::Mane},
                                               {MonsterFamily::Beast, MonsterTrait::Mane},
                                               {MonsterFamily::Skeleton, MonsterTrait::Hooded},
                                               {MonsterFamily::Serpent, MonsterTrait::ManyHeads},
                                               {MonsterFamily::Golem, MonsterTrait::Horns},
                                               {MonsterFamily::Dragon, MonsterTrait::Horns},
                                               {MonsterFamily::Knight, MonsterTrait::None},
                                               {MonsterFamily::Octopus, MonsterTrait::None},
                                               {MonsterFamily::Elemental, MonsterTrait::None},
                                               {MonsterFamily::Demon, MonsterTrait::Horns}}};

// Names like "void_serpent" keep the family and take the word's colour.
struct NamedColour {
    // Matched as a substring like the monster words, but the whole table is scanned and the last
    // hit wins: "dark_phantom" meets "dark", then "phantom", and ends with 0x8a9ad0.
    const char* word;
    // Must not be 0, which the reader of this table takes as no colour and answers with the
    // stage's own.
    uint32_t colour;
};
// Order works the opposite way to NAMED: the word that should win belongs further down. These
// colours also replace a named monster's own, so "hellhound" gets its family and horns from its
// row but 0x9a2a2a from "hell", not 0xc0361f.
constexpr std::array<NamedColour, 19> COLOUR_WORDS{{{"fire", 0xe8502a},
                                                    {"lesser", 0xd0683a},
                                                    {"horned", 0xa02a6a},
                                                    {"archdemon", 0x5a2a8a},
                                                    {"cinder", 0x6a3a3a},
                                                    {"volcano", 0x8a3a2a},
                                                    {"ice", 0x8fd6f0},
                                                    {"snow", 0xdfe8f4},
                                                    {"sand", 0xd8b06a},
                                                    {"bone", 0xe0d8c0},
                                                    {"hell", 0x9a2a2a},
                                                    {"void", 0x5a2a86},
                                                    {"dark", 0x40305a},
                                                    {"death", 0x3d3d4f},
                                                    {"chaos", 0x6a1a5a},
                                                    {"phantom", 0x8a9ad0},
                                                    {"abyss", 0x2a1a4a},
                                                    {"sea", 0x2a7aa0},
                                                    {"ruin", 0x6a5a4a}}};

bool Contains(std::string_view text, const char* word) { return text.find(word) != std::string_view::npos; }

}  // namespace

// The name is only read during the call; the look keeps no view into it. Traced for stage 24 and
// "monsters/void_serpent": the word is "void_serpent", the "serpent" row comes before "void" and
// gives Serpent with Horns, its colour 0 leaves room for the colour word's 0x5a2a86, and the depth
// factor is 0.94.
MonsterLook MonsterLook::Of(int stage, std::string_view spriteName) {
    MonsterLook look;
    // Negative stages count as 0. The clamp must come before the arithmetic below: fmod keeps the
    // sign of its first argument, so stage -2 would otherwise give a hue of -185.
    look.stage = std::max(0, stage);
    look.boss = IsBossStage(look.stage);
    // Only the part after the last slash is searched, so a folder name can't choose a monster. A
    // name ending in a slash leaves an empty word and is treated like no name at all.
    const size_t slash = spriteName.rfind('/');
    const std::string_view word = slash == std::string_view::npos ? spriteName : spriteName.substr(slash + 1);

    // Each new stage turns the colour wheel by the golden angle, so neighbours never match.
    float hue = std::fmod(float(look.stage) * 137.5f + 90, 360.0f);
    // These two shape the stage's own colour only; a colour from either table replaces the result
    // whole.
    float saturation = 0.55f, value = 0.82f;
    const NamedMonster* named = nullptr;
    for (const NamedMonster& candidate : NAMED) {
        // The first hit ends the search. "frost_giant" stops at "frost" and becomes a Golem with
        // the Ice trait, never reaching the plain "giant" row.
        if (!word.empty() && Contains(word, candidate.word)) {
            named = &candidate;
            break;
        }
    }
    // A known name outranks the boss cycle. A named monster on a boss stage keeps its family and
    // trait, while the boss flag still darkens it and changes its eyes.
    if (named) {
        look.family = named->family;
        look.trait = named->trait;
        // The "elemental" row stands above "frost" and "ice" and carries no trait, so
        // "ice_elemental" would come out as a plain elemental without this second look at the
        // word.
        if (look.family == MonsterFamily::Elemental && (Contains(word, "ice") || Contains(word, "frost"))) {
            look.trait = MonsterTrait::Ice;
        }
    } else if (look.boss) {
        // Stage 29 gives 29 / 10 = 2, the hooded Skeleton.
        const BossForm& form = BOSS_CYCLE[size_t(look.stage / STAGES_PER_BOSS) % BOSS_CYCLE.size()];
        look.family = form.family;
        look.trait = form.trait;
    } else {
        // The trait stays None. Boss stages don't pause the cycle: stage 9 would be the Golem's
        // turn but is a boss, so the first Golem from this branch comes at stage 24, where 24 % 15
        // is 9 again.
        look.family = FAMILY_CYCLE[size_t(look.stage) % FAMILY_CYCLE.size()];
    }
    // True from stage 30 on, for bosses and ordinary monsters alike.
    look.fierce = look.stage >= 3 * STAGES_PER_BOSS;
    uint32_t colour = named ? named->colour : 0;
    // No early exit, since later words are meant to override earlier ones. It runs even when no
    // monster word matched, so a name holding only "snow" keeps the family chosen by stage and
    // still turns snow-coloured.
    for (const NamedColour& candidate : COLOUR_WORDS) {
        if (Contains(word, candidate.word)) colour = candidate.colour;
    }
    // The stage colour is the fallback and stands only if both tables left the colour at 0.
    Color32 base = Palette::Hsv(hue, saturation, value);
    if (colour) base = Color32::Hex(colour);
    // Later regions breed fiercer, deeper-coloured monsters; bosses darker still.
    const float depth = 1.0f - 0.03f * float(std::min(look.stage / STAGES_PER_BOSS, 9));
    // The factor drops by 0.03 every ten stages and stops at 0.73 from stage 90, so deep stages
    // don't fade to black. Stage 45 gives 0.88; the boss at stage 99 gets 0.73 * 0.78, about 0.57.
    base = Palette::Shade(base, look.boss ? depth * 0.78f : depth);
    // Read back from the finished base because a named colour has nothing to do with the stage's
    // hue; the accent would otherwise be set against a colour the monster doesn't have.
    hue = Palette::Hue(base);

    // The quotient makes the variant move between visits to one family. Slimes return every 15
    // stages, and 0, 15 and 30 are all multiples of 3, so the stage alone would give a test on
    // variant % 3 the same answer each time; with the quotient the variants are 0, 16 and 32, with
    // remainders 0, 1 and 2.
    look.variant = look.stage / int(FAMILY_CYCLE.size()) + look.stage;
    look.body = Palette::RampOf(base);
    // Mixed from the shaded base, so the belly follows the body's tint and its darkening.
    look.belly = Palette::RampOf(Palette::Mix(base, Color32::Hex(0xfff2d6), 0.55f));
    // A turn of 160 degrees lands near the opposite side of the colour wheel, which keeps the
    // accent distinct from the body.
    look.accent = Palette::RampOf(Palette::Hsv(hue + 160, 0.6f, look.boss ? 0.7f : 0.85f));
    // Chosen by the boss flag alone; no name or trait changes it.
    look.eye = look.boss ? Color32::Hex(0xff3b2f) : Color32::Hex(0x2a2040);
    return look;
}

}  // namespace game
