/*
 * Purchases are applied to a run's Improvement and the resulting totals are checked. Append adds
 * plain values, replaces the values of timed boosts and resets their timers in TimedItemStatus,
 * and returns gold and gems as a grant for the caller to pay out. It also holds the magnet
 * interval, the gem interval and the double-up chance at their limits, raising the catalog items
 * behind a capped value to their maximum level. ApplyCaps does that last part on its own and is
 * tested directly as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/economy/Improvement.h"
#include "game/economy/ItemCatalogPositions.h"

namespace game {
namespace {

// Each item gets a different limit, item 12 for example 112, so a level raised to another item's
// limit would be noticed.
std::vector<ItemProfile> CatalogWithLimits() {
    std::vector<ItemProfile> items(ItemCatalogPositions::MIN_ITEM_COUNT);
    for (std::size_t i = 0; i < items.size(); ++i) items[i].MaxLevel = 100 + static_cast<int32_t>(i);
    return items;
}

TEST(ImprovementTest, StartOfRunHasTheBasePopulationAndSpawnIntervalAndNothingElse) {
    const Improvement start = Improvement::StartOfRun();
    EXPECT_EQ(start.maxUnitCount, 5);
    EXPECT_EQ(start.spawnTime, 7.0f);
    // The 5 and the 7 are the population and the spawn interval; whole numbers print without
    // decimals.
    EXPECT_EQ(start.StatusText(),
              "[tovrin] [강화 성능] 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 7, 0, 0, 0");
}

TEST(ImprovementTest, ABoostPurchaseRestartsTheBoostWithTheNewValuesInsteadOfAddingThem) {
    Improvement improvement = Improvement::StartOfRun();
    TimedItemStatus timed;
    auto catalog = CatalogWithLimits();
    ItemProfile first;
    first.GoldMultipleEnabled = true;
    first.GoldMultiple = 100;
    first.GoldMultipleTime = 60;
    improvement.Append(first, timed, catalog);
    // Ten seconds have passed on the first boost, so the zero expected below can only come from a
    // reset.
    timed.goldMultipleTimePassed = 10;

    // The copy keeps the gold boost enabled, which makes this a second purchase of a boost that is
    // already running.
    ItemProfile second = first;
    second.GoldMultiple = 200;
    second.GoldMultipleTime = 30;
    second.AttackPowerMultipleEnabled = true;
    second.AttackPowerMultiple = 50;
    second.AttackPowerMultipleTime = 20;
    // The attack boost has not run yet, but its timer must start from zero all the same.
    timed.attackPowerMultipleTimePassed = 4;
    improvement.Append(second, timed, catalog);

    EXPECT_TRUE(improvement.goldMultipleEnabled);
    // Adding would give 300 for 90 seconds; the new purchase replaces both values.
    EXPECT_EQ(improvement.goldMultiple, 200.0f);
    EXPECT_EQ(improvement.goldMultipleTime, 30.0f);
    EXPECT_EQ(timed.goldMultipleTimePassed, 0.0f);
    EXPECT_TRUE(improvement.attackPowerMultipleEnabled);
    EXPECT_EQ(improvement.attackPowerMultiple, 50.0f);
    EXPECT_EQ(improvement.attackPowerMultipleTime, 20.0f);
    EXPECT_EQ(timed.attackPowerMultipleTimePassed, 0.0f);
}

TEST(ImprovementTest, PlainValuesAddUpAndMoneyIsHandedBackToTheCaller) {
    Improvement improvement = Improvement::StartOfRun();
    TimedItemStatus timed;
    timed.goldMultipleTimePassed = 3;  // an item without a boost leaves the boost timers alone
    auto catalog = CatalogWithLimits();
    ItemProfile item;
    item.AttackPower = 5;
    item.AttackDelay = 1;
    item.AttackSpeed = 2;
    item.DefensePower = 3;
    item.Health = 4;
    item.MoreGoldRate = 2.5f;
    item.CriticalRate = 1;
    item.CriticalDamage = 10;
    item.MaxUnitCount = 1;
    // A negative value shortens the interval: two purchases take 7 down to 6.5. The fractions used
    // here are exact in binary, so the floats can be compared with EXPECT_EQ.
    item.SpawnTime = -0.25f;
    item.Gold = 100;
    item.Gem = 5;

    const ImprovementGrant first = improvement.Append(item, timed, catalog);
    // Buying the same item twice tells adding up from overwriting. The population goes 5, 6, 7.
    const ImprovementGrant second = improvement.Append(item, timed, catalog);

    EXPECT_EQ(first.gold, 100);
    EXPECT_EQ(first.gem, 5);
    // A grant covers its own purchase only, so the second one is again 100 and not 200.
    EXPECT_EQ(second.gold, 100);
    EXPECT_EQ(improvement.attackPower, 10.0f);
    EXPECT_EQ(improvement.attackDelay, 2.0f);
    EXPECT_EQ(improvement.attackSpeed, 4.0f);
    EXPECT_EQ(improvement.defensePower, 6.0f);
    EXPECT_EQ(improvement.health, 8.0f);
    EXPECT_EQ(improvement.moreGoldRate, 5.0f);
    EXPECT_EQ(improvement.criticalRate, 2.0f);
    EXPECT_EQ(improvement.criticalDamage, 20.0f);
    EXPECT_EQ(improvement.maxUnitCount, 7);
    EXPECT_EQ(improvement.spawnTime, 6.5f);
    EXPECT_EQ(improvement.gem, 0.0f);  // the grant is money, not the aggregate's gem value
    EXPECT_FALSE(improvement.goldMultipleEnabled);
    EXPECT_EQ(timed.goldMultipleTimePassed, 3.0f);
    EXPECT_EQ(improvement.StatusText(),
              "[tovrin] [강화 성능] 0, 0, 0, 0, 10, 2, 4, 6, 8, 5, 2, 20, 0, 7, 6.5, 0, 0, 0");
}

// The three floats are the values expected after the purchase. raisedItems holds the catalog
// indexes that must end at their MaxLevel; the other items must stay at level 0.
struct CapCase {
    const char* name;
    Improvement before;
    ItemProfile item;
    float magneticTime, gemTime, fastImprovementRate;
    std::vector<std::size_t> raisedItems;
};

// The two times are offsets to a base interval, not seconds left. An offset of -35 means 5 s for
// the magnet, so its base is 40 s; -90 means 10 s for gems, so theirs is 100 s.
Improvement With(bool magnetOn, float magneticTime, bool gemsOn, float gemTime, float fastRate) {
    Improvement improvement = Improvement::StartOfRun();
    improvement.magneticTimeEnabled = magnetOn;
    improvement.magneticTime = magneticTime;
    improvement.gemTimeEnabled = gemsOn;
    improvement.gemTime = gemTime;
    improvement.fastImprovementRate = fastRate;
    return improvement;
}

ItemProfile Item(bool enablesMagnet, float magneticTime, bool enablesGems, float gemTime, float fastRate) {
    ItemProfile item;
    item.MagneticTimeEnabled = enablesMagnet;
    item.MagneticTime = magneticTime;
    item.GemTimeEnabled = enablesGems;
    item.GemTime = gemTime;
    item.FastImprovementRate = fastRate;
    return item;
}

TEST(ImprovementTest, CapsHoldTheIntervalsAndTheDoubleUpChanceAndRaiseTheirItemsToTheLimit) {
    // The first case sums to -40, an interval of 0 s, and is held at -35 with item 12 raised. A
    // sum of exactly -35 is allowed and raises nothing. While the magnet is off, -50 is held at
    // -39, which leaves 1 s, and no item is raised. Gems work the same way with -90 when on and
    // -100 when off. A chance of 85 + 10 = 95 is cut to 90 and raises both 14 and 16.
    const std::vector<CapCase> cases = {
        {"magnet on, -30 and -10 reaches the 5 s floor",
         With(true, -30, false, 0, 0),
         Item(false, -10, false, 0, 0),
         -35,
         0,
         0,
         {12}},
        {"magnet exactly at the floor is not capped",
         With(true, -30, false, 0, 0),
         Item(false, -5, false, 0, 0),
         -35,
         0,
         0,
         {}},
        {"magnet off: only the 1 s interval bound",
         With(false, 0, false, 0, 0),
         Item(false, -50, false, 0, 0),
         -39,
         0,
         0,
         {}},
        {"the purchase that switches the magnet on is capped at once",
         With(false, 0, false, 0, 0),
         Item(true, -50, false, 0, 0),
         -35,
         0,
         0,
         {12}},
        {"gems on, -80 and -20 reaches the 10 s floor",
         With(false, 0, true, -80, 0),
         Item(false, 0, false, -20, 0),
         0,
         -90,
         0,
         {13}},
        {"gems exactly at the floor are not capped",
         With(false, 0, true, -80, 0),
         Item(false, 0, false, -10, 0),
         0,
         -90,
         0,
         {}},
        {"gems off: only the 0 s interval bound",
         With(false, 0, false, 0, 0),
         Item(false, 0, false, -150, 0),
         0,
         -100,
         0,
         {}},
        {"double-up 85 and 10 is held at 90",
         With(false, 0, false, 0, 85),
         Item(false, 0, false, 0, 10),
         0,
         0,
         90,
         {14, 16}},
        {"double-up 85 and 5 is exactly 90, not capped",
         With(false, 0, false, 0, 85),
         Item(false, 0, false, 0, 5),
         0,
         0,
         90,
         {}},
    };
    for (const CapCase& test : cases) {
        SCOPED_TRACE(test.name);
        Improvement improvement = test.before;
        TimedItemStatus timed;
        auto catalog = CatalogWithLimits();
        // The item's flag has to take effect before the caps are applied. Otherwise the purchase
        // that switches the magnet on would end at -39 with no item raised, not at -35.
        improvement.Append(test.item, timed, catalog);

        EXPECT_EQ(improvement.magneticTime, test.magneticTime);
        EXPECT_EQ(improvement.gemTime, test.gemTime);
        EXPECT_EQ(improvement.fastImprovementRate, test.fastImprovementRate);
        // A purchase can switch the magnet on, but one without the flag does not switch it off.
        EXPECT_EQ(improvement.magneticTimeEnabled,
                  test.before.magneticTimeEnabled || test.item.MagneticTimeEnabled);
        // The whole catalog is walked, so an item raised by mistake fails the test just as a
        // missing raise does.
        for (std::size_t i = 0; i < catalog.size(); ++i) {
            const bool raised =
                std::find(test.raisedItems.begin(), test.raisedItems.end(), i) != test.raisedItems.end();
            EXPECT_EQ(catalog[i].Level, raised ? catalog[i].MaxLevel : 0) << "item " << i;
        }
    }
}

TEST(ImprovementTest, CapsRepairTheValuesEvenWithoutACatalogToRaise) {
    Improvement improvement = With(true, -50, true, -95, 95);
    // All three values are past their limits and there is no item to raise; the values must be
    // corrected regardless.
    improvement.ApplyCaps({});
    EXPECT_EQ(improvement.magneticTime, -35.0f);
    EXPECT_EQ(improvement.gemTime, -90.0f);
    EXPECT_EQ(improvement.fastImprovementRate, 90.0f);

    // With 13 entries the last index is 12, so the magnet's item exists while 13, 14 and 16 lie
    // past the end. Those must be skipped without touching the list, and the chance must still
    // come down to 90.
    std::vector<ItemProfile> shortCatalog(13);
    shortCatalog[12].MaxLevel = 7;
    Improvement again = With(true, -50, true, -95, 95);
    again.ApplyCaps(shortCatalog);
    EXPECT_EQ(shortCatalog[12].Level, 7);
    EXPECT_EQ(again.fastImprovementRate, 90.0f);
}

}  // namespace
}  // namespace game
