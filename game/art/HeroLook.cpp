/*
 * Turns a hero's number and optional sprite name into a finished description of its picture:
 * colours, weapon, headgear and gear flags. Of drives the work. The number, floored at zero, picks
 * a row of TIERS and a step inside that row; the name is tried against NAMED_ROLES, and ROLE_CYCLE
 * fills in by number when no word fits. Colours then come from the row, partly shifted by the
 * step, and gear flags from thresholds on the number. The tables are constants and nothing is kept
 * here between calls.
 */
#include "game/art/HeroLook.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

namespace {

using engine::Color32;

// One row of TIERS. The outfit is held as hue, saturation and value because Of shifts its hue and
// value directly. The accent is converted there first, while trim and blade are used as they
// stand, the same for the whole tier. A tier added without a row would be zeroed, which means
// black.
struct TierStyle {
    float hue, saturation, value;  // the outfit of the tier's first hero
    uint32_t accent, trim, blade, magic;
};

// From plain cloth to celestial robes; the trim goes leather, bronze, steel, silver, gold.
constexpr std::array<TierStyle, HeroLook::TIER_COUNT> TIERS{{
    {100, 0.42f, 0.66f, 0x7a5a3c, 0x9b6b43, 0xb7bfcc, 0xa8f07a},  // villager greens, leather
    {168, 0.55f, 0.70f, 0x3b4f8a, 0xd39150, 0xd9a066, 0x7ff0d8},  // teal, navy and bronze
    {214, 0.60f, 0.80f, 0xc0462f, 0xc9d4e4, 0xdce6f2, 0x8fd0ff},  // blue, red capes and steel
    {272, 0.48f, 0.74f, 0x2e8f7e, 0xeef2fa, 0xf4f7ff, 0xd9a8ff},  // purple, teal and silver
    {354, 0.70f, 0.80f, 0x2b3266, 0xf6c544, 0xffd65c, 0xffb347},  // crimson, navy and gold
    {205, 0.10f, 0.98f, 0x3f7fe0, 0xffd25a, 0xfff0b0, 0xfff3a6},  // holy white, royal blue and gold
    {284, 0.46f, 0.36f, 0xb02a6a, 0xff86dc, 0xc89bff, 0xff5ad6},  // obsidian, magenta and amethyst
    {44, 0.34f, 1.00f, 0x6fcfff, 0xfff0a0, 0xffffff, 0x9ff6ff},   // celestial pastels, sky and gold
}};

// Each hero of a tier turns the outfit a little round the colour wheel and
// lighter or darker, so neighbours differ at a glance and a tier stays one
// family; the celestial tier goes all the way round, one pastel each.
constexpr std::array<float, HeroLook::NUMBERS_PER_TIER> HUE_STEPS{0, 25, -25, 50, -50};
// Read with the same step as HUE_STEPS. Both start with 0, so a tier's first hero shows the row's
// own outfit colour. If NUMBERS_PER_TIER grew, the missing entries would be zero and those heroes
// would repeat that first shade.
constexpr std::array<float, HeroLook::NUMBERS_PER_TIER> VALUE_STEPS{0, -0.16f, 0.12f, -0.08f, 0.16f};
// In degrees: 72 × 5 heroes = 360, so the pastels are evenly spread. It has to change along with
// NUMBERS_PER_TIER.
constexpr float CELESTIAL_HUE_STEP = 72;
constexpr std::array<uint32_t, 7> HAIRS{0x6b4226, 0xf2c14e, 0x2e2a3a, 0xc8553d, 0xdfe3ea, 0x4a6fd1, 0xf08bb4};

// Roles for numbers whose sprite name says nothing: every neighbour holds something else.
constexpr std::array<HeroRole, 12> ROLE_CYCLE{{
    {HeroWeapon::Sword, HeroOffhand::None, HeroHeadgear::Hair},
    {HeroWeapon::Bow, HeroOffhand::None, HeroHeadgear::Cap},
    {HeroWeapon::Spear, HeroOffhand::None, HeroHeadgear::Helmet},
    {HeroWeapon::Staff, HeroOffhand::None, HeroHeadgear::PointyHat},
    {HeroWeapon::Sword, HeroOffhand::Shield, HeroHeadgear::Helmet},
    {HeroWeapon::Axe, HeroOffhand::None, HeroHeadgear::HornHelm},
    {HeroWeapon::Mace, HeroOffhand::Book, HeroHeadgear::Mitre},
    {HeroWeapon::Daggers, HeroOffhand::None, HeroHeadgear::Mask},
    {HeroWeapon::Fists, HeroOffhand::None, HeroHeadgear::Headband},
    {HeroWeapon::Hammer, HeroOffhand::Shield, HeroHeadgear::Helmet},
    {HeroWeapon::Orb, HeroOffhand::None, HeroHeadgear::Hood},
    {HeroWeapon::Greatsword, HeroOffhand::None, HeroHeadgear::Headband},
}};

// The word is matched as a piece of the name, case included, so a longer word must stand before a
// shorter one it contains, as "archmage" does before "mage". The array size must equal the number
// of rows: a spare entry would hold a null word, which find cannot take.
struct NamedRole {
    const char* word;
    HeroRole role;
};

// Checked in order, so "dragoon", "slayer" and "saint" win over "dragon" and "sword".
constexpr std::array<NamedRole, 42> NAMED_ROLES{{
    {"king", {HeroWeapon::Sword, HeroOffhand::None, HeroHeadgear::Crown}},
    {"queen", {HeroWeapon::Wand, HeroOffhand::None, HeroHeadgear::Crown}},
    {"legend", {HeroWeapon::Greatsword, HeroOffhand::None, HeroHeadgear::Crown}},
    {"demigod", {HeroWeapon::Hammer, HeroOffhand::None, HeroHeadgear::Halo}},
    {"time", {HeroWeapon::Orb, HeroOffhand::Book, HeroHeadgear::Hood}},
    {"celestial", {HeroWeapon::Spear, HeroOffhand::Shield, HeroHeadgear::Halo}},
    {"angel", {HeroWeapon::Wand, HeroOffhand::None, HeroHeadgear::Halo}},
    {"titan", {HeroWeapon::Hammer, HeroOffhand::None, HeroHeadgear::HornHelm}},
    {"phoenix", {HeroWeapon::Spear, HeroOffhand::None, HeroHeadgear::Helmet}},
    {"dragoon", {HeroWeapon::Spear, HeroOffhand::None, HeroHeadgear::DragonHelm}},
    {"slayer", {HeroWeapon::Axe, HeroOffhand::Shield, HeroHeadgear::DragonHelm}},
    {"dragon", {HeroWeapon::Greatsword, HeroOffhand::Shield, HeroHeadgear::DragonHelm}},
    {"hunter", {HeroWeapon::Bow, HeroOffhand::None, HeroHeadgear::Mask}},
    {"storm", {HeroWeapon::Staff, HeroOffhand::None, HeroHeadgear::Hood}},
    {"sage", {HeroWeapon::Staff, HeroOffhand::Book, HeroHeadgear::PointyHat}},
    {"saint", {HeroWeapon::Greatsword, HeroOffhand::None, HeroHeadgear::Headband}},
    {"spell", {HeroWeapon::Sword, HeroOffhand::Book, HeroHeadgear::Headband}},
    {"warlord", {HeroWeapon::Axe, HeroOffhand::Shield, HeroHeadgear::HornHelm}},
    {"gladiator", {HeroWeapon::Sword, HeroOffhand::Shield, HeroHeadgear::Helmet}},
    {"templar", {HeroWeapon::Greatsword, HeroOffhand::None, HeroHeadgear::Helmet}},
    {"rune", {HeroWeapon::Greatsword, HeroOffhand::Shield, HeroHeadgear::Helmet}},
    {"warlock", {HeroWeapon::Orb, HeroOffhand::Book, HeroHeadgear::Hood}},
    {"necro", {HeroWeapon::Staff, HeroOffhand::None, HeroHeadgear::Hood}},
    {"assassin", {HeroWeapon::Daggers, HeroOffhand::None, HeroHeadgear::Mask}},
    {"rogue", {HeroWeapon::Daggers, HeroOffhand::None, HeroHeadgear::Hood}},
    {"ninja", {HeroWeapon::Daggers, HeroOffhand::None, HeroHeadgear::Mask}},
    {"paladin", {HeroWeapon::Hammer, HeroOffhand::Shield, HeroHeadgear::Helmet}},
    {"berserker", {HeroWeapon::Axe, HeroOffhand::None, HeroHeadgear::HornHelm}},
    {"barbarian", {HeroWeapon::Axe, HeroOffhand::None, HeroHeadgear::Headband}},
    {"cleric", {HeroWeapon::Mace, HeroOffhand::Book, HeroHeadgear::Mitre}},
    {"priest", {HeroWeapon::Mace, HeroOffhand::Book, HeroHeadgear::Mitre}},
    {"battle_mage", {HeroWeapon::Sword, HeroOffhand::None, HeroHeadgear::PointyHat}},
    {"apprentice", {HeroWeapon::Wand, HeroOffhand::Book, HeroHeadgear::PointyHat}},
    {"archmage", {HeroWeapon::Staff, HeroOffhand::Book, HeroHeadgear::PointyHat}},
    {"mage", {HeroWeapon::Staff, HeroOffhand::None, HeroHeadgear::PointyHat}},
    {"wizard", {HeroWeapon::Staff, HeroOffhand::None, HeroHeadgear::PointyHat}},
    {"monk", {HeroWeapon::Fists, HeroOffhand::None, HeroHeadgear::Headband}},
    {"ranger", {HeroWeapon::Bow, HeroOffhand::None, HeroHeadgear::Hood}},
    {"archer", {HeroWeapon::Bow, HeroOffhand::None, HeroHeadgear::Cap}},
    {"knight", {HeroWeapon::Sword, HeroOffhand::Shield, HeroHeadgear::Helmet}},
    {"spear", {HeroWeapon::Spear, HeroOffhand::None, HeroHeadgear::Cap}},
    {"sword", {HeroWeapon::Sword, HeroOffhand::None, HeroHeadgear::Headband}},
}};

// The V of HSV, 0 to 1. The largest channel of 0x7a5a3c is 122, so it gives 122 / 255 = 0.48.
float Value(Color32 colour) { return float(std::max({colour.r, colour.g, colour.b})) / 255.0f; }

// The S of HSV, 0 for greys up to 1. For 0x7a5a3c it is (122 - 60) / 122 = 0.51. Black gets 0
// outright, since the division would be 0 / 0.
float Saturation(Color32 colour) {
    const float high = float(std::max({colour.r, colour.g, colour.b}));
    const float low = float(std::min({colour.r, colour.g, colour.b}));
    return high > 0 ? (high - low) / high : 0;
}

}  // namespace

// Leaves role untouched when it returns false, so the caller must check the result before relying
// on it.
bool HeroLook::RoleFromName(std::string_view spriteName, HeroRole& role) {
    const size_t slash = spriteName.rfind('/');
    // Only the part after the last slash counts, so a folder can't pick the role: "knights/archer"
    // gives the bow. A name ending in a slash leaves an empty word, which matches nothing.
    const std::string_view word = slash == std::string_view::npos ? spriteName : spriteName.substr(slash + 1);
    for (const NamedRole& named : NAMED_ROLES) {
        // The first fitting row ends the search: "spellsword" stops at "spell" and gets the book,
        // though "sword" would fit too.
        if (word.find(named.word) != std::string_view::npos) {
            role = named.role;
            return true;
        }
    }
    return false;
}

HeroLook HeroLook::Of(int number, std::string_view spriteName) {
    HeroLook look;
    // Negative numbers become 0; the remainder and the table indexes below rely on it.
    look.number = std::max(0, number);
    const int n = look.number;
    // Number 13 gives tier 13 / 5 = 2 and step 13 % 5 = 3. From 35 on the tier stays at 7 while
    // the step keeps turning, so 40 wears the same outfit as 35.
    look.tier = std::min(n / NUMBERS_PER_TIER, TIER_COUNT - 1);
    const TierStyle& style = TIERS[size_t(look.tier)];
    const int step = n % NUMBERS_PER_TIER;

    // Without a known word the cycle of 12 runs on across tiers: 17 % 12 = 5, an axe and horned
    // helm. No named role has bare hair, so the crown swap below only touches cycle numbers such
    // as 36.
    if (!RoleFromName(spriteName, look.role)) look.role = ROLE_CYCLE[size_t(n) % ROLE_CYCLE.size()];
    // The last tiers wear crowns where they would show bare hair.
    if (look.tier >= 6 && look.role.headgear == HeroHeadgear::Hair) look.role.headgear = HeroHeadgear::Crown;

    // Follows TIER_COUNT, while the crown and hair rules test fixed tier numbers, so adding a tier
    // means looking at those as well.
    const bool celestial = look.tier == TIER_COUNT - 1;
    const float hueStep = celestial ? CELESTIAL_HUE_STEP * float(step) : HUE_STEPS[size_t(step)];
    // The bright tiers overshoot and need the clamp: 0.98 + 0.16 = 1.14 becomes 1. Number 13 gets
    // 0.80 - 0.08 = 0.72.
    const float value = std::clamp(style.value + VALUE_STEPS[size_t(step)], 0.0f, 1.0f);
    look.outfit = Palette::RampOf(Palette::Hsv(style.hue + hueStep, style.saturation, value));
    const Color32 accent = Color32::Hex(style.accent);
    // The accent turns half as far as the outfit, 12.5 degrees for a step of 25, and keeps its own
    // saturation and value. The hue is passed on unwrapped, so it can fall below 0 or pass 360.
    look.accent = Palette::RampOf(Palette::Hsv(Palette::Hue(accent) + hueStep * 0.5f, Saturation(accent), Value(accent)));
    look.trim = Palette::RampOf(style.trim);
    look.blade = Palette::RampOf(style.blade);
    // From tier 5 on, odd and even numbers alternate between two pale shades. Below that, n / 7
    // moves the pattern on by one after seven heroes: 1 gets index 3, and 8 gets (24 + 1) % 7 = 4
    // instead of 3 again.
    look.hair = Palette::RampOf(look.tier >= 5 ? (n % 2 ? 0xfff1c9 : 0xe8ecf5) : HAIRS[size_t(n * 3 + n / 7) % HAIRS.size()]);
    look.magic = celestial ? Palette::Hsv(180 + 40 * float(step), 0.45f, 1) : Color32::Hex(style.magic);

    // These depend on the number alone, not the tier. Number 12 has everything from boots to the
    // long cape but no breastplate yet. A long cape comes with cape also set, and big wings with
    // smallWings, so drawing code sees both flags of such a pair.
    look.boots = n >= 1;
    look.belt = n >= 2;
    look.shoulderPlates = n >= 3;
    look.cape = n >= 5;
    look.emblem = n >= 8;
    look.longCape = n >= 11;
    look.breastplate = n >= 14;
    look.jewel = n >= 18;
    look.smallWings = n >= 22;
    look.aura = n >= 25;
    look.sparkles = n >= 28;
    look.bigWings = n >= 31;
    look.rays = n >= 34;
    look.halo = n >= 37;
    return look;
}

}  // namespace game
