/*
 * Turns a request for a picture into a sprite. The sprite getters build a key and a draw function,
 * and Drawn passes both to the current scene renderer, which keeps the picture under that key. The
 * catalogs' names sit in one static record, filled by CatalogNames on first need or replaced by
 * Register, and the draw functions look a name up there by number. Sprite goes the other way, from
 * a name to its index. Keys hold the number and not the name, so a picture kept from before a
 * Register stays as it was drawn.
 */
#include "game/art/ArtLibrary.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/graphics/SceneRenderer.h"
#include "game/art/BackgroundArt.h"
#include "game/art/HeroArt.h"
#include "game/art/LogoArt.h"
#include "game/art/MonsterArt.h"
#include "game/art/ParticleSheet.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/HeroCatalogLoader.h"
#include "game/content/ItemCatalogLoader.h"
#include "game/content/MonsterCatalogLoader.h"
#include "game/economy/HeroProfile.h"
#include "game/economy/ItemProfile.h"
#include "game/economy/MonsterProfile.h"

namespace game {

namespace {

constexpr std::string_view HERO_PREFIX = "heroes/";
constexpr std::string_view MONSTER_PREFIX = "monsters/";
// The start of a renderer key, not of a catalog name: MONSTER_PREFIX has an s and this has none.
// Drawn uses it to choose the group and ForgetUnusedMonsters to choose what to drop.
constexpr std::string_view MONSTER_KEY = "monster/";

// The getters for drawn pictures end here. Without a renderer, or without a texture from it, the
// result is an empty sprite, so a caller can test texture alone.
engine::Sprite Drawn(const std::string& key, const std::function<engine::PixelCanvas()>& draw, engine::Vector2 pivot,
                     float pixelsPerUnit) {
    engine::SceneRenderer* scene = engine::SceneRenderer::Current();
    if (!scene) return {};
    // The book's monsters come and go together (ForgetUnusedMonsters): pages of their own go with them.
    const int group = key.starts_with(MONSTER_KEY) ? 1 : 0;
    // Stage 3 becomes "art/monster/3" in group 1, while a hero's key goes to group 0.
    // ForgetUnusedMonsters builds the same "art/" start, so the two must change together.
    engine::Sprite sprite = scene->Picture("art/" + key, draw, engine::TextureFilter::Nearest, group);
    if (!sprite.texture) return {};
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

// The suffix keeps one icon's variants apart in the renderer: "icon/coin" is the plain picture and
// "icon/coin/gem" the one with a gem badge. Two badges with the same suffix would share whichever
// picture was drawn first.
const char* BadgeName(IconBadge badge) {
    switch (badge) {
        case IconBadge::None: return "";
        case IconBadge::Gem: return "/gem";
        case IconBadge::Ad: return "/ad";
    }
    return "";
}

}  // namespace

ArtLibrary::Names& ArtLibrary::Storage() {
    static Names names;
    return names;
}

ArtLibrary::Names& ArtLibrary::CatalogNames() {
    Names& names = Storage();
    if (names.loaded) return names;
    // Set before the read, so a read that fails is not tried and logged again for each picture.
    names.loaded = true;
    // Read once: a catalog that cannot be read leaves its pictures to their numbers.
    try {
        const std::filesystem::path folder = ContentLoader::DefaultFolder();
        // The three loads finish before Register is entered, so if any of them throws, none of the
        // lists has been touched.
        Register(HeroCatalogLoader::Load(folder), MonsterCatalogLoader::Load(folder), ItemCatalogLoader::Load(folder));
    } catch (const ContentError& error) {
        engine::Log::Error("Pictures drawn without the catalogs' sprite names: " + std::string(error.what()));
    }
    return names;
}

// Goes to Storage and not CatalogNames, so giving the names does not first read the content
// folder. Setting loaded then keeps a later CatalogNames from reading over them.
void ArtLibrary::Register(const std::vector<HeroProfile>& heroes, const std::vector<MonsterProfile>& monsters,
                          const std::vector<ItemProfile>& items) {
    Names& names = Storage();
    names.loaded = true;
    names.heroes.clear();
    names.monsters.clear();
    names.items.clear();
    for (const HeroProfile& hero : heroes) names.heroes.push_back(hero.Sprite);
    for (const MonsterProfile& monster : monsters) names.monsters.push_back(monster.Sprite);
    for (const ItemProfile& item : items) names.items.push_back(item.Sprite);
    // Filled in the same order as names.items, so one index serves both lists; Sprite depends on
    // that.
    names.itemProfiles = items;
}

// A negative index or one past the end gives an empty view. The view points into the stored
// strings, so it holds only until the next Register.
std::string_view ArtLibrary::NameAt(const std::vector<std::string>& names, int index) {
    return index >= 0 && size_t(index) < names.size() ? std::string_view(names[size_t(index)]) : std::string_view();
}

engine::PixelCanvas ArtLibrary::DrawHero(int number) { return HeroArt::Draw(number, NameAt(CatalogNames().heroes, number)); }

engine::PixelCanvas ArtLibrary::DrawMonster(int stage) {
    return MonsterArt::Draw(stage, NameAt(CatalogNames().monsters, stage));
}

int ArtLibrary::HeroCount() { return int(CatalogNames().heroes.size()); }

int ArtLibrary::MonsterCount() { return int(CatalogNames().monsters.size()); }

int ArtLibrary::ItemCount() { return int(CatalogNames().itemProfiles.size()); }

engine::Sprite ArtLibrary::HeroSprite(int number) {
    return Drawn("hero/" + std::to_string(number), [number] { return DrawHero(number); }, HeroArt::Pivot(),
                 HeroArt::PixelsPerUnit(number));
}

engine::Sprite ArtLibrary::MonsterSprite(int stage) {
    return Drawn(std::string(MONSTER_KEY) + std::to_string(stage), [stage] { return DrawMonster(stage); }, MonsterArt::Pivot(),
                 MonsterArt::PIXELS_PER_UNIT);
}

void ArtLibrary::ForgetUnusedMonsters() {
    if (engine::SceneRenderer* scene = engine::SceneRenderer::Current()) scene->ForgetUnusedArt("art/" + std::string(MONSTER_KEY));
}

engine::Sprite ArtLibrary::IconSprite(Icon icon, IconBadge badge) {
    return Drawn("icon/" + std::string(IconArt::Name(icon)) + BadgeName(badge), [icon, badge] { return IconArt::Draw(icon, badge); },
                 {0.5f, 0.5f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT);
}

engine::Sprite ArtLibrary::IconSprite(std::string_view name) {
    if (const auto icon = IconArt::FromName(name)) return IconSprite(*icon);
    engine::Log::Error("No icon is called '" + std::string(name) + "'");
    return {};
}

engine::Sprite ArtLibrary::ItemSprite(const ItemProfile& item) {
    return IconSprite(IconArt::ForItem(item), IconArt::BadgeForItem(item));
}

// An index outside the catalog gives an empty sprite without a log entry, unlike the lookups by
// name.
engine::Sprite ArtLibrary::ItemSprite(int index) {
    const std::vector<ItemProfile>& items = CatalogNames().itemProfiles;
    if (index < 0 || index >= int(items.size())) return {};
    return ItemSprite(items[size_t(index)]);
}

// Hero and monster names are searched in their own list, then whatever is left is tried as an item
// and last as an icon. The position found is the number: a name at index 3 of the heroes gives
// HeroSprite(3). Where two entries share a name, the first one is found.
engine::Sprite ArtLibrary::Sprite(std::string_view name) {
    Names& names = CatalogNames();
    if (name.starts_with(HERO_PREFIX)) {
        const auto found = std::find(names.heroes.begin(), names.heroes.end(), name);
        if (found != names.heroes.end()) return HeroSprite(int(found - names.heroes.begin()));
    } else if (name.starts_with(MONSTER_PREFIX)) {
        const auto found = std::find(names.monsters.begin(), names.monsters.end(), name);
        if (found != names.monsters.end()) return MonsterSprite(int(found - names.monsters.begin()));
    }
    const auto item = std::find(names.items.begin(), names.items.end(), name);
    if (item != names.items.end()) return ItemSprite(names.itemProfiles[size_t(item - names.items.begin())]);
    // Asked first because IconSprite logs an unknown name itself; this way a miss is logged once,
    // by the line below.
    if (IconArt::FromName(name)) return IconSprite(name);
    engine::Log::Error("No picture is called '" + std::string(name) + "'");
    return {};
}

engine::Sprite ArtLibrary::Background(int theme) {
    // Clamped before the key is made, so a theme past the last shares the last one's key and
    // picture.
    const int index = std::clamp(theme, 0, BackgroundArt::THEME_COUNT - 1);
    return Drawn("background/" + std::to_string(index), [index] { return BackgroundArt::Draw(index); }, {0.5f, 0.5f},
                 BackgroundArt::PIXELS_PER_UNIT);
}

engine::Sprite ArtLibrary::Particle(ParticleShape shape) {
    engine::Sprite sheet = Drawn("particles", [] { return ParticleSheet::Draw(); }, {0.5f, 0.5f},
                                 engine::Sprite::DEFAULT_PIXELS_PER_UNIT);
    // All shapes share one kept sheet; just this returned sprite is narrowed to the part that
    // holds the shape.
    if (sheet.texture) sheet.source = ParticleSheet::Place(shape);
    return sheet;
}

engine::Sprite ArtLibrary::Logo() {
    return Drawn("logo", [] { return LogoArt::Draw(); }, {0.5f, 0.5f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT);
}

}  // namespace game
