#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "game/content/ContentLoader.h"

namespace game {
namespace {

// The shop fills these placeholders; anything else starting with '#' would show as typed.
const std::set<std::string> PLACEHOLDERS = {
    "#ATTACK_POWER_CURRENT",
    "#CRITICAL_RATE_CURRENT",
    "#CRITICAL_DAMAGE_CURRENT",
    "#GOLD_RATE_CURRENT",
    "#SUPPLY_CURRENT",
    "#SPAWN_TIME_CURRENT",
    "#MAG_TIME_CURRENT",
    "#GEM_TIME_CURRENT",
    "#FAST_RATE_CURRENT",
    "#UNIT_ATTACK_POWER_CURRENT",
    "#UNIT_ATTACK_SPEED_CURRENT",
    "#UNIT_ATTACK_POWER_NEXT",
    "#UNIT_ATTACK_SPEED_NEXT",
    "#ATTACK_POWER_NEXT",
    "#CRITICAL_RATE_NEXT",
    "#CRITICAL_DAMAGE_NEXT",
    "#GOLD_RATE_NEXT",
    "#SUPPLY_NEXT",
    "#SPAWN_TIME_NEXT",
    "#MAG_TIME_NEXT",
    "#GEM_TIME_NEXT",
    "#FAST_RATE_NEXT",
};

std::set<std::string> PlaceholdersIn(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t start = text.find('#'); start != std::string::npos; start = text.find('#', start + 1)) {
        std::size_t end = start + 1;
        while (end < text.size() && (std::isupper(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        found.insert(text.substr(start, end - start));
    }
    return found;
}

// Hangul syllables are U+AC00 to U+D7A3, which UTF-8 starts with the bytes 0xEA to 0xED.
bool HasHangul(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xEA && byte <= 0xED;
    });
}

class ShippedContentTest : public testing::Test {
protected:
    static void SetUpTestSuite() { content_ = new GameContent(ContentLoader::Load()); }
    static void TearDownTestSuite() { delete content_; }
    static GameContent* content_;
};
GameContent* ShippedContentTest::content_ = nullptr;

TEST_F(ShippedContentTest, EveryMergeIsWorthMoreThanTheTwoHeroesItTakes) {
    const auto& heroes = content_->HeroProfiles;
    ASSERT_GE(heroes.size(), 12u);
    for (std::size_t n = 0; n + 1 < heroes.size(); ++n) {
        const double dps = heroes[n].AttackPower / heroes[n].AttackTime;
        const double next = heroes[n + 1].AttackPower / heroes[n + 1].AttackTime;
        EXPECT_GT(next, 2.2 * dps) << heroes[n + 1].Name;
        EXPECT_GT(heroes[n + 1].AttackPower, heroes[n].AttackPower) << heroes[n + 1].Name;
    }
}

TEST_F(ShippedContentTest, StagesGrowHarderWithABossEveryTenthStage) {
    const auto& monsters = content_->MonsterProfiles;
    ASSERT_GE(monsters.size(), 30u);
    int64_t lastRegular = 0;
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        if (i % 10 == 9) {
            EXPECT_GT(monsters[i].Health, 2 * monsters[i - 1].Health) << monsters[i].Name;
            if (i + 1 < monsters.size()) {
                EXPECT_GT(monsters[i].Health, monsters[i + 1].Health) << monsters[i].Name;
            }
        } else {
            EXPECT_GT(monsters[i].Health, lastRegular) << monsters[i].Name;
            lastRegular = monsters[i].Health;
        }
    }
}

TEST_F(ShippedContentTest, ItemsFillEveryShopAndUseEveryWayOfPaying) {
    std::set<ImprovementItemType> types;
    std::set<ImprovementItemPriceType> priceTypes;
    for (const ItemProfile& item : content_->ItemProfiles) {
        types.insert(item.ItemType == ImprovementItemType::SkillImprovement
                         ? ImprovementItemType::GoldImprovement
                         : item.ItemType);
        priceTypes.insert(item.PriceType);
        if (const auto use = content_->PricePolicy.TableFor(item)) {
            EXPECT_TRUE(std::is_sorted(use->table->begin(), use->table->end())) << use->name;
        }
    }
    EXPECT_EQ(types, (std::set{ImprovementItemType::BattleImprovement, ImprovementItemType::ItemImprovement,
                               ImprovementItemType::GoldImprovement}));
    EXPECT_EQ(priceTypes.size(), 4u);
}

TEST_F(ShippedContentTest, EveryTextExistsInKoreanAndEnglishWithTheSamePlaceholders) {
    const LangTable& lang = content_->Lang;
    for (const std::string& key : lang.Keys()) {
        const LangEntry& entry = *lang.Find(key);
        EXPECT_TRUE(HasHangul(entry.ko)) << key << ": " << entry.ko;
        EXPECT_FALSE(HasHangul(entry.en)) << key << ": " << entry.en;
        EXPECT_EQ(PlaceholdersIn(entry.ko), PlaceholdersIn(entry.en)) << key;
        for (const std::string& placeholder : PlaceholdersIn(entry.en)) {
            EXPECT_TRUE(PLACEHOLDERS.contains(placeholder)) << key << ": " << placeholder;
        }
    }
}

}  // namespace
}  // namespace game
