/*
 * Picks one shop row and leaves the buying to the caller. Next walks the heroes on the field and
 * then the item list, keeping the cheapest candidate of each kind through KeepCheaper, and the
 * first ad. Only after both walks does it rank the kinds: gold, lasting gem, ad, other gem.
 */
#include "game/autoplay/PurchasePlanner.h"

#include <algorithm>
#include <set>

#include "game/core/Game.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/field/Unit.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

bool Buyable(const ShopItem* row) { return row && row->CanPurchase() && row->IsAffordable(); }

// What more heroes, sooner and higher, are worth to a player: they buy those at up to this many times
// the price of anything else.
constexpr double GROWTH_WEIGHT = 3;

bool MakesTheFieldGrow(const ItemProfile& item) {
    return item.MaxUnitCount > 0 || item.SpawnTime < 0 || item.FastImprovementRate > 0 || item.MagneticTimeEnabled;
}

// Compares price divided by weight: at weight 3 a price of 300 counts as 100 and beats an
// unweighted 120. The first buyable row fills an empty slot whatever bestCost holds, and on a tie
// the earlier row stays.
void KeepCheaper(ShopItem*& best, double& bestCost, ShopItem* row, double weight = 1) {
    if (!Buyable(row)) return;
    const double cost = static_cast<double>(row->Price()) / weight;
    if (!best || cost < bestCost) {
        best = row;
        bestCost = cost;
    }
}

}  // namespace

ShopItem* PurchasePlanner::Next(const Game& game, const ShopManager& shops, bool watchesAds) {
    ShopItem* gold = nullptr;
    double goldCost = 0;
    // Sorted from high to low without duplicates, so heroes 5, 5, 4, 2, 1 give 5, 4, 2 as the
    // three types to level.
    std::set<int32_t, std::greater<>> numbers;
    for (const Unit* unit : game.UnitList) numbers.insert(unit->Number);
    int levelled = 0;
    for (const int32_t number : numbers) {
        // A type counts even if its row cannot be bought now, so a weaker fourth type never takes
        // its place.
        if (levelled++ == LEVELLED_HEROES) break;
        KeepCheaper(gold, goldCost, shops.GetUnitItemByIndex(number));
    }

    ShopItem* lastingGem = nullptr;
    ShopItem* otherGem = nullptr;
    ShopItem* ad = nullptr;
    const bool adsShown = watchesAds && AdsManager::Instance &&
                          (AdsManager::Instance->primaryNetwork || AdsManager::Instance->secondaryNetwork);
    double lastingGemCost = 0, otherGemCost = 0;
    bool gemItemsLeft = false;
    for (std::size_t i = 0; i < game.ItemProfiles.size(); ++i) {
        ShopItem* row = shops.GetShopItemByIndex(static_cast<int32_t>(i));
        if (!row) continue;
        const ItemProfile& item = game.ItemProfiles[i];
        const bool lasting = item.MaxLevel > 0;
        switch (row->PriceType()) {
            case ImprovementItemPriceType::GoldPrice:
                KeepCheaper(gold, goldCost, row, MakesTheFieldGrow(item) ? GROWTH_WEIGHT : 1);
                break;
            case ImprovementItemPriceType::GemPrice:
            case ImprovementItemPriceType::FixedPrice:
                // Asks for the level limit, not the price: a lasting item that is still too
                // expensive holds back the boosts, and Next may return null while gems add up.
                if (lasting && !row->IsAtMaxLevel()) gemItemsLeft = true;
                if (lasting) {
                    KeepCheaper(lastingGem, lastingGemCost, row, MakesTheFieldGrow(item) ? GROWTH_WEIGHT : 1);
                } else {
                    KeepCheaper(otherGem, otherGemCost, row);
                }
                break;
            case ImprovementItemPriceType::AdPrice:
                if (adsShown && !ad && Buyable(row)) ad = row;
                break;
        }
    }
    if (gold) return gold;
    if (lastingGem) return lastingGem;
    if (ad) return ad;
    return gemItemsLeft ? nullptr : otherGem;
}

}  // namespace game
