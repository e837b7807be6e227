#pragma once
// What a sensible player buys next: the cheapest useful gold purchase (a level
// of one of the three strongest hero types on the field, or any gold item),
// else the cheapest lasting gem item, and gem boosts and grants only once
// every lasting gem item is at its limit. Items that make the field grow
// (population, spawning, double up, the magnet) count as cheaper than they are.
// A player who watches ads takes an ad's reward when nothing else is for sale.

namespace game {

class Game;
class ShopItem;
class ShopManager;

class PurchasePlanner {
public:
    // How many of the strongest hero types on the field get their levels bought.
    static constexpr int LEVELLED_HEROES = 3;

    // A row that takes a purchase now and can be paid; null when there is none. Ad rows only with
    // watchesAds, and only where the game has an ad network.
    static ShopItem* Next(const Game& game, const ShopManager& shops, bool watchesAds = false);
};

}  // namespace game
