/*
 * Shop item prices are looked up in tables by item type, price type and level, and hero prices are
 * calculated by a formula. The lookup tests fill the tables with values that reveal which table
 * and which level a price came from. The hero tests need no policy object, since that calculation
 * is static. Both parts are also tried at the edges: negative and huge levels, short or empty
 * tables, and results too large for 64 bits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/economy/PricePolicy.h"

namespace game {
namespace {

using Item = ImprovementItemType;
using Price = ImprovementItemPriceType;

// Each entry is the base plus its level, so a price of 2005 can be read as entry 5 of the table
// that starts at 2000.
std::vector<int64_t> Table(int64_t base) {
    std::vector<int64_t> table;
    for (int64_t level = 0; level < static_cast<int64_t>(PricePolicy::COMPLETE_TABLE_LENGTH); ++level) {
        table.push_back(base + level);
    }
    return table;
}

PricePolicy Policy() {
    PricePolicy policy;
    policy.BattleGold = Table(1000);
    policy.BattleGem = Table(2000);
    policy.ItemGold = Table(3000);
    policy.ItemGem = Table(4000);
    policy.SkillGold = Table(5000);
    policy.SkillGem = Table(6000);
    return policy;
}

ItemProfile MakeItem(Item type, Price priceType, int64_t fixedPrice = 0) {
    ItemProfile item;
    item.ItemType = type;
    item.PriceType = priceType;
    item.FixedPrice = fixedPrice;
    return item;
}

TEST(PricePolicyTest, ItemPricesComeFromTheTableOfTheirTypeAndPriceType) {
    struct Case {
        Item type;
        Price priceType;
        int32_t level;
        int64_t expected;
    };
    // Levels 199, 200 and 250 surround the point where prices stop rising: 2199, 2200, 2200. The
    // largest int32 must give the same entry and not an index outside the table. Price types and
    // item types without a table cost 0, as does a negative level.
    const Case cases[] = {
        {Item::BattleImprovement, Price::GoldPrice, 0, 1000},
        {Item::BattleImprovement, Price::GemPrice, 5, 2005},
        {Item::BattleImprovement, Price::GemPrice, 199, 2199},
        {Item::BattleImprovement, Price::GemPrice, 200, 2200},
        {Item::BattleImprovement, Price::GemPrice, 250, 2200},  // every level from 200 on costs entry 200
        {Item::BattleImprovement, Price::GemPrice, std::numeric_limits<int32_t>::max(), 2200},
        {Item::ItemImprovement, Price::GoldPrice, 7, 3007},
        {Item::GoldImprovement, Price::GoldPrice, 7, 3007},  // the gold shop shares the support tables
        {Item::GoldImprovement, Price::GemPrice, 3, 4003},
        {Item::BattleImprovement, Price::AdPrice, 3, 0},
        {Item::SkillImprovement, Price::GoldPrice, 3, 0},  // the skill tables are read by no price
        {Item::UnitImprovement, Price::GoldPrice, 3, 0},
        {Item::BattleImprovement, Price::GoldPrice, -1, 0},
    };
    const PricePolicy policy = Policy();
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(ToString(test.type)) + " " + std::string(ToString(test.priceType)) +
                     " level " + std::to_string(test.level));
        EXPECT_EQ(policy.GetPrice(MakeItem(test.type, test.priceType), test.level), test.expected);
    }
}

TEST(PricePolicyTest, AFixedPriceHoldsAtEveryLevelAndForEveryType) {
    // The tables are filled, so 99 cannot come from one of them. The skill type shows that a fixed
    // price also works where the lookup would give 0.
    const PricePolicy policy = Policy();
    for (const Item type : {Item::BattleImprovement, Item::GoldImprovement, Item::SkillImprovement}) {
        for (const int32_t level : {0, 17, 500}) {
            EXPECT_EQ(policy.GetPrice(MakeItem(type, Price::FixedPrice, 99), level), 99);
        }
    }
}

TEST(PricePolicyTest, ATableTooShortForTheLevelOrMissingGivesZero) {
    PricePolicy policy;
    policy.BattleGold = {10, 20, 30};
    const ItemProfile battle = MakeItem(Item::BattleImprovement, Price::GoldPrice);
    EXPECT_EQ(policy.GetPrice(battle, 2), 30);
    // Level 3 is one past the last entry of the three.
    EXPECT_EQ(policy.GetPrice(battle, 3), 0);
    // ItemGem was never filled, so even level 0 finds nothing.
    EXPECT_EQ(policy.GetPrice(MakeItem(Item::ItemImprovement, Price::GemPrice), 0), 0);
}

TEST(PricePolicyTest, HeroPricesFollowTheFormulaAndKeepOnlyTheirLeadingDigits) {
    struct Case {
        int32_t number, level;
        int64_t expected;
    };
    // More digits are cut off as prices grow: 670 is a multiple of 10, 6'200 of 100, 871'000 of
    // 1'000 and 56'756'000'000 of 1'000'000. Level -3 costs the same as level 0.
    const Case cases[] = {
        {0, 0, 50},
        {0, 1, 60},
        {0, 2, 70},
        {1, 0, 60},
        {4, 0, 670},
        {4, 10, 6'200},
        {9, 0, 10'000},
        {9, 20, 871'000},
        {19, 30, 129'200'000},
        {29, 50, 56'756'000'000},
        {0, -3, 50},  // no repetition for a negative level
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PricePolicy::CalculateUnitPrice(test.number, test.level), test.expected)
            << "hero " << test.number << " level " << test.level;
    }
}

TEST(PricePolicyTest, HeroPricesBeyondTheSigned64BitRangeSaturate) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    // For hero 0, level 178 is the last whose price fits; 179 already gives the maximum.
    const int64_t lastInRange = PricePolicy::CalculateUnitPrice(0, 178);
    EXPECT_LT(lastInRange, MAX);
    // Cutting to leading digits still applies this close to the limit.
    EXPECT_EQ(lastInRange % 1'000'000, 0);
    EXPECT_EQ(PricePolicy::CalculateUnitPrice(0, 179), MAX);
    EXPECT_EQ(PricePolicy::CalculateUnitPrice(0, 400), MAX);  // the float itself is infinite here
    // Converting a float outside the int64 range is undefined in C++, so the range has to be
    // checked before the conversion.
    EXPECT_EQ(PricePolicy::CalculateUnitPrice(0, std::numeric_limits<int32_t>::max()), MAX);
    EXPECT_EQ(PricePolicy::CalculateUnitPrice(std::numeric_limits<int32_t>::max(), 0), MAX);

    // A price may stay equal from one level to the next but must not fall, neither through the
    // cutting of digits nor where it reaches the maximum. For hero 0 the loop runs well past level
    // 179.
    for (const int32_t number : {0, 5, 23}) {
        int64_t previous = 0;
        for (int32_t level = 0; level <= 400; ++level) {
            const int64_t price = PricePolicy::CalculateUnitPrice(number, level);
            // ASSERT ends the test at the first drop, which avoids a message for each later level.
            ASSERT_GE(price, previous) << "hero " << number << " level " << level;
            previous = price;
        }
    }
}

}  // namespace
}  // namespace game
