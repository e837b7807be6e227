#pragma once
// What a hero's picture shows, worked out from its number (its strength) and,
// when the catalog gives one, its sprite name ("heroes/archer" carries a bow).
// The number decides the tier (the colour family and the metal of the trim,
// five numbers to a tier), the outfit's shade inside the tier, and the gear,
// which only ever grows with the number: boots, belt, shoulder plates, cape,
// emblem, breastplate, jewel, wings, aura, halo.
#include <string_view>

#include "engine/render/Color32.h"
#include "game/art/Palette.h"

namespace game {

enum class HeroWeapon { Sword, Greatsword, Bow, Spear, Staff, Axe, Hammer, Daggers, Mace, Wand, Fists, Orb };
enum class HeroOffhand { None, Shield, Book };
enum class HeroHeadgear { Hair, Hood, Cap, Helmet, PointyHat, Mitre, Headband, HornHelm, Mask, Crown, DragonHelm, Halo };

struct HeroRole {
    HeroWeapon weapon = HeroWeapon::Sword;
    HeroOffhand offhand = HeroOffhand::None;
    HeroHeadgear headgear = HeroHeadgear::Hair;
};

struct HeroLook {
    static constexpr int NUMBERS_PER_TIER = 5;
    static constexpr int TIER_COUNT = 8;

    int number = 0;
    int tier = 0;
    HeroRole role;
    Ramp outfit;   // tunic and headgear cloth
    Ramp accent;   // cape, sleeves, boots
    Ramp trim;     // metal: buckles, plates, crowns
    Ramp blade;    // the weapon's metal
    Ramp hair;
    engine::Color32 magic;  // orbs, gems, aura

    bool boots = false, belt = false, shoulderPlates = false, cape = false, longCape = false, emblem = false,
         breastplate = false, jewel = false, smallWings = false, bigWings = false, aura = false, rays = false,
         sparkles = false, halo = false;

    // The look of a hero number; a sprite name with a known class word picks
    // the weapon and headgear, any other name (or none) a role by number.
    static HeroLook Of(int number, std::string_view spriteName = {});
    // The role a sprite name asks for, if any of its words is known.
    static bool RoleFromName(std::string_view spriteName, HeroRole& role);
};

}  // namespace game
