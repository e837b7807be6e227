#pragma once
// Every code-drawn picture of the game, by name: heroes by number, monsters
// by stage, item icons, the currencies and symbols, backgrounds, particles
// and the logo. Each is drawn once, the first time it is asked for, and kept
// by the scene renderer; without one (tests that draw nothing) a sprite has
// no texture. Pixel art is sampled nearest, so it stays crisp when scaled.
//
// The catalogs' sprite names ("heroes/archer", "monsters/cave_bat",
// "items/lodestone") pick a hero's class, a monster's family and an item's
// icon. They are read from the content folder the first time they are
// needed, or given by Register.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "game/art/IconArt.h"
#include "game/art/ParticleArt.h"

namespace game {

struct HeroProfile;
struct ItemProfile;
struct MonsterProfile;

class ArtLibrary {
public:
    // The sprite names of the catalogs, by index; replaces what was read before.
    static void Register(const std::vector<HeroProfile>& heroes, const std::vector<MonsterProfile>& monsters,
                         const std::vector<ItemProfile>& items);

    // How many heroes, monsters and items the catalogs hold.
    static int HeroCount();
    static int MonsterCount();
    static int ItemCount();
    static engine::Sprite HeroSprite(int number);
    static engine::Sprite MonsterSprite(int stage);
    // Lets go of the monster pictures nothing shows (the book's, once it closes; stages left behind).
    static void ForgetUnusedMonsters();
    static engine::Sprite ItemSprite(const ItemProfile& item);
    // The item at an index of the catalog; empty beyond it.
    static engine::Sprite ItemSprite(int index);
    static engine::Sprite IconSprite(Icon icon, IconBadge badge = IconBadge::None);
    // An icon by its name ("coin", "gem", "ad", "lock", "reborn", ...); empty (and logged) when unknown.
    static engine::Sprite IconSprite(std::string_view name);
    // A catalog's sprite name or an icon's name; empty (and logged) when neither.
    static engine::Sprite Sprite(std::string_view name);
    static engine::Sprite Background(int theme);
    static engine::Sprite Particle(ParticleShape shape);
    static engine::Sprite Logo();

    // The pictures themselves, as the sprites show them (tests, tools, benchmarks).
    static engine::PixelCanvas DrawHero(int number);
    static engine::PixelCanvas DrawMonster(int stage);

private:
    struct Names {
        bool loaded = false;
        std::vector<std::string> heroes, monsters, items;
        std::vector<ItemProfile> itemProfiles;
    };
    static Names& Storage();
    // The names, read from the content folder on first use.
    static Names& CatalogNames();
    static std::string_view NameAt(const std::vector<std::string>& names, int index);
};

}  // namespace game
