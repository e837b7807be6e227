#pragma once
// The game's small pictures: what each shop item does (attack, critical
// chance and damage, gold rate, population, spawn speed, magnet, automatic
// gems, double-up, the timed attack and gold multiples, gold and gem grants),
// the currencies and the ad symbol, the lock overlay, REBORN, and the
// collection book, shop and trophy buttons. 32×32 pixel art, outlined, shown
// large with nearest sampling. A corner badge can mark a gem- or ad-paid item.
#include <optional>
#include <string_view>

#include "engine/render/PixelCanvas.h"

namespace game {

struct ItemProfile;

enum class Icon {
    Attack, Critical, CriticalDamage, GoldRate, Population, SpawnSpeed, Magnet, GemTime, DoubleUp, AttackBoost,
    GoldBoost, GoldGrant, GemGrant, Coin, Gem, Ad, Lock, Reborn, RebornStar, Book, Shop, Trophy, Star
};

enum class IconBadge { None, Gem, Ad };

class IconArt {
public:
    static constexpr int SIZE = 32;
    static constexpr int COUNT = int(Icon::Star) + 1;

    static engine::PixelCanvas Draw(Icon icon, IconBadge badge = IconBadge::None);
    // "attack", "gold_rate", "reborn_star", ...
    static std::string_view Name(Icon icon);
    static std::optional<Icon> FromName(std::string_view name);
    // What an item does decides its picture; how it is paid, its badge.
    static Icon ForItem(const ItemProfile& item);
    static IconBadge BadgeForItem(const ItemProfile& item);
};

}  // namespace game
