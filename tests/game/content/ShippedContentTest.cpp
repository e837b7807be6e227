// The content check: loads the catalogs, the price tables and the language file as the game ships
// them and names the entry behind every problem: a text missing in one language, a description
// placeholder that its shop row cannot fill, a broken catalog invariant, a short price table, a
// number in a text that disagrees with its item, a hit too strong for 64 bits, a missing picture.
// tools/make_content.py and tools/make_price_tables.py write the files; docs/content.md explains them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "game/art/ArtFixture.h"
#include "game/art/ArtLibrary.h"
#include "game/art/IconArt.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/core/Game.h"
#include "game/economy/ItemCatalogPositions.h"

namespace game {
namespace {

constexpr double MERGE_WORTH = 2.2;  // a hero's damage per second against that of the one before
constexpr int32_t HERO_LEVEL_LIMIT = 400;
constexpr int32_t STAGES_PER_BOSS = 10;
// The first spawn after three or more REBORNs.
constexpr std::size_t STRONGEST_SPAWN = 12;

// What an item's shop row shows with a pair of placeholders, and the item value that changes it.
struct ShownValue {
    std::string name;  // the placeholders are "#" + name + "_CURRENT" and "#" + name + "_NEXT"
    std::function<float(const ItemProfile&)> change;
};

const std::vector<ShownValue>& ShownValues() {
    static const std::vector<ShownValue> values = {
        {"ATTACK_POWER", [](const ItemProfile& item) { return item.AttackPower; }},
        {"CRITICAL_RATE", [](const ItemProfile& item) { return item.CriticalRate; }},
        {"CRITICAL_DAMAGE", [](const ItemProfile& item) { return item.CriticalDamage; }},
        {"GOLD_RATE", [](const ItemProfile& item) { return item.MoreGoldRate; }},
        {"SUPPLY", [](const ItemProfile& item) { return static_cast<float>(item.MaxUnitCount); }},
        {"SPAWN_TIME", [](const ItemProfile& item) { return item.SpawnTime; }},
        {"MAG_TIME", [](const ItemProfile& item) { return item.MagneticTime; }},
        {"GEM_TIME", [](const ItemProfile& item) { return item.GemTime; }},
        {"FAST_RATE", [](const ItemProfile& item) { return item.FastImprovementRate; }},
    };
    return values;
}

// Filled by hero rows only: an item row would show the hero at its own position.
const std::set<std::string> HERO_ROW_PLACEHOLDERS = {"#UNIT_ATTACK_POWER_CURRENT",
                                                     "#UNIT_ATTACK_SPEED_CURRENT", "#UNIT_ATTACK_POWER_NEXT",
                                                     "#UNIT_ATTACK_SPEED_NEXT"};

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

// Whether the text holds this number on its own, not as part of a longer one ("60" is not in "600").
bool HasNumber(const std::string& text, const std::string& number) {
    const auto isNumberCharacter = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == ',';
    };
    for (std::size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
        const bool startsAlone = at == 0 || !isNumberCharacter(text[at - 1]);
        const std::size_t end = at + number.size();
        if (startsAlone && (end == text.size() || !isNumberCharacter(text[end]))) return true;
    }
    return false;
}

std::string Grouped(int64_t amount) {
    // Built forwards: inserting into the string trips a false -Wrestrict warning of GCC 12.
    const std::string digits = std::to_string(amount);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Whether a word starts somewhere in the text ("unit" is in "units", not in "community").
bool HasWordStart(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) return true;
    }
    return false;
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

class ShippedContentTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        try {
            content_ = new GameContent(ContentLoader::Load());
        } catch (const ContentError& error) {
            for (const std::string& problem : error.Problems()) problems_ += problem + "\n";
        }
    }
    static void TearDownTestSuite() {
        delete content_;
        content_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(content_) << problems_; }

    static const LangEntry& Text(const std::string& key) {
        static const LangEntry missing{"(missing)", "(missing)"};
        const LangEntry* entry = content_->Lang.Find(key);
        return entry ? *entry : missing;
    }

    static GameContent* content_;
    static std::string problems_;
};
GameContent* ShippedContentTest::content_ = nullptr;
std::string ShippedContentTest::problems_;

TEST_F(ShippedContentTest, EveryFileLoadsAndTheFilesFitTogether) {
    // SetUp has checked it: the loaders refuse unknown fields, keys without a text, short price tables,
    // wrong catalog numbers and items off their fixed positions, each problem naming its entry.
    EXPECT_GT(content_->HeroProfiles.size(), STRONGEST_SPAWN);
}

TEST_F(ShippedContentTest, HeroesAreOrderedByStrengthAndEveryMergeIsWorthIt) {
    const auto& heroes = content_->HeroProfiles;
    const auto perSecond = [](const HeroProfile& hero) {
        return static_cast<double>(hero.AttackPower) / (hero.AttackTime + hero.AttackSpeed);
    };
    for (std::size_t n = 0; n < heroes.size(); ++n) {
        SCOPED_TRACE(heroes[n].Name);
        EXPECT_GE(heroes[n].AttackTime, Game::MIN_ATTACK_TIME);
        EXPECT_GT(heroes[n].AttackSpeed, 0);
        EXPECT_GT(heroes[n].Health, 0);
        if (n == 0) continue;
        EXPECT_GT(heroes[n].AttackPower, heroes[n - 1].AttackPower);
        EXPECT_GE(perSecond(heroes[n]), MERGE_WORTH * perSecond(heroes[n - 1]));
    }
}

TEST_F(ShippedContentTest, StagesGrowHarderWithABossEveryTenthStageAndTheLastIsABoss) {
    const auto& monsters = content_->MonsterProfiles;
    ASSERT_GE(monsters.size(), static_cast<std::size_t>(STAGES_PER_BOSS));
    EXPECT_EQ(monsters.size() % STAGES_PER_BOSS, 0u) << "the last monster is a boss";
    int64_t lastRegular = 0;
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        SCOPED_TRACE(monsters[i].Name);
        if (i % STAGES_PER_BOSS == STAGES_PER_BOSS - 1) {
            EXPECT_GT(monsters[i].Health, 2 * monsters[i - 1].Health);
            if (i + 1 < monsters.size()) {
                EXPECT_GT(monsters[i].Health, monsters[i + 1].Health);
            }
        } else {
            EXPECT_GT(monsters[i].Health, lastRegular);
            lastRegular = monsters[i].Health;
        }
    }
}

TEST_F(ShippedContentTest, ItemsFillEveryShopAndUseEveryWayOfPayingAndRewarding) {
    std::set<ImprovementItemType> shops;
    std::set<ImprovementItemPriceType> priceTypes;
    bool waitingTime = false, goldBoost = false, attackBoost = false, goldGrant = false, gemGrant = false;
    for (const ItemProfile& item : content_->ItemProfiles) {
        shops.insert(item.ItemType == ImprovementItemType::SkillImprovement
                         ? ImprovementItemType::GoldImprovement
                         : item.ItemType);
        priceTypes.insert(item.PriceType);
        waitingTime |= item.TimeGapToBuy > 0;
        goldBoost |= item.GoldMultipleEnabled;
        attackBoost |= item.AttackPowerMultipleEnabled;
        goldGrant |= item.Gold > 0;
        gemGrant |= item.Gem > 0;
        if (const auto use = content_->PricePolicy.TableFor(item)) {
            EXPECT_TRUE(std::is_sorted(use->table->begin(), use->table->end())) << use->name;
        }
    }
    EXPECT_EQ(shops, (std::set{ImprovementItemType::BattleImprovement, ImprovementItemType::ItemImprovement,
                               ImprovementItemType::GoldImprovement}));
    EXPECT_EQ(priceTypes.size(), 4u);
    EXPECT_TRUE(waitingTime && goldBoost && attackBoost && goldGrant && gemGrant);
}

TEST_F(ShippedContentTest, OnlyTheFixedPositionsChangeTheCappedValuesAndLastingBonusesHaveALimit) {
    const auto& items = content_->ItemProfiles;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemProfile& item = items[i];
        SCOPED_TRACE(testing::Message() << "item " << i << " " << item.Name);
        // A cap raises the item at its fixed position to its limit: no other item may move the value.
        if (i != ItemCatalogPositions::MAGNET_ITEM) {
            EXPECT_TRUE(!item.MagneticTimeEnabled && item.MagneticTime == 0);
        }
        if (i != ItemCatalogPositions::GEM_ITEM) {
            EXPECT_TRUE(!item.GemTimeEnabled && item.GemTime == 0);
        }
        if (i != ItemCatalogPositions::DOUBLE_UP_ITEM_A && i != ItemCatalogPositions::DOUBLE_UP_ITEM_B) {
            EXPECT_EQ(item.FastImprovementRate, 0);
        }
        const bool lasting = std::any_of(ShownValues().begin(), ShownValues().end(),
                                         [&](const ShownValue& value) { return value.change(item) != 0; });
        if (lasting) {
            EXPECT_GT(item.MaxLevel, 0) << "a lasting bonus without a limit grows for ever";
        }
    }
}

TEST_F(ShippedContentTest, EveryTextExistsInKoreanAndEnglishWithTheSamePlaceholders) {
    const LangTable& lang = content_->Lang;
    std::set<std::string> known = HERO_ROW_PLACEHOLDERS;
    for (const ShownValue& value : ShownValues()) {
        known.insert("#" + value.name + "_CURRENT");
        known.insert("#" + value.name + "_NEXT");
    }
    for (const std::string& key : lang.Keys()) {
        const LangEntry& entry = *lang.Find(key);
        SCOPED_TRACE(key);
        EXPECT_TRUE(HasHangul(entry.ko)) << entry.ko;
        EXPECT_FALSE(HasHangul(entry.en)) << entry.en;
        EXPECT_EQ(PlaceholdersIn(entry.ko), PlaceholdersIn(entry.en));
        for (const std::string& placeholder : PlaceholdersIn(entry.en))
            EXPECT_TRUE(known.contains(placeholder)) << placeholder;
    }
}

TEST_F(ShippedContentTest, TextsUseOneWordForEachThing) {
    // The word the game uses, and the ones it does not.
    const std::map<std::string, std::string> korean = {{"금화", "골드"}, {"젬", "보석"}, {"유닛", "용사"}};
    const std::map<std::string, std::string> english = {{"coin", "gold"}, {"jewel", "gem"}, {"unit", "hero"}};
    for (const std::string& key : content_->Lang.Keys()) {
        const LangEntry& entry = *content_->Lang.Find(key);
        SCOPED_TRACE(key);
        for (const auto& [wrong, right] : korean) EXPECT_EQ(entry.ko.find(wrong), std::string::npos) << right;
        for (const auto& [wrong, right] : english)
            EXPECT_FALSE(HasWordStart(Lowered(entry.en), wrong)) << right;
        const std::size_t reborn = Lowered(entry.en).find("reborn");
        if (reborn != std::string::npos) {
            EXPECT_EQ(entry.en.substr(reborn, 6), "REBORN");
        }
    }
}

TEST_F(ShippedContentTest, NamesAndHeroLinesHoldNoPlaceholders) {
    std::vector<std::string> keys;
    for (const HeroProfile& hero : content_->HeroProfiles)
        keys.insert(keys.end(), {hero.Name, hero.Description});
    for (const MonsterProfile& monster : content_->MonsterProfiles) keys.push_back(monster.Name);
    for (const ItemProfile& item : content_->ItemProfiles) keys.push_back(item.Name);
    for (const std::string& key : keys) {
        EXPECT_TRUE(PlaceholdersIn(Text(key).en).empty()) << key << ": only shop rows fill placeholders";
        EXPECT_EQ(Text(key).en.find("\\n"), std::string::npos) << key << ": only shop rows break lines";
    }
}

TEST_F(ShippedContentTest, ShopRowsShowTheCurrentAndNextValueOfWhatTheirItemChanges) {
    for (std::size_t i = 0; i < content_->ItemProfiles.size(); ++i) {
        const ItemProfile& item = content_->ItemProfiles[i];
        const std::set<std::string> shown = PlaceholdersIn(Text(item.Description).en);
        SCOPED_TRACE(testing::Message() << "item " << i << " " << item.Description);
        for (const std::string& placeholder : HERO_ROW_PLACEHOLDERS)
            EXPECT_FALSE(shown.contains(placeholder));
        for (const ShownValue& value : ShownValues()) {
            const bool changes = value.change(item) != 0;
            EXPECT_EQ(shown.contains("#" + value.name + "_CURRENT"), changes) << value.name;
            EXPECT_EQ(shown.contains("#" + value.name + "_NEXT"), changes) << value.name;
        }
    }
}

TEST_F(ShippedContentTest, DescriptionsStateTheFixedNumbersOfTheirItem) {
    // What no placeholder shows is written into the text: boost lengths and strengths, grants, waits.
    const std::map<int, std::string> englishTimes = {{2, "double"}, {3, "triple"}};
    for (std::size_t i = 0; i < content_->ItemProfiles.size(); ++i) {
        const ItemProfile& item = content_->ItemProfiles[i];
        const LangEntry& text = Text(item.Description);
        SCOPED_TRACE(testing::Message() << "item " << i << " " << item.Description);
        std::vector<std::string> numbers;
        std::set<int> times;
        if (item.GoldMultipleEnabled) {
            numbers.push_back(std::to_string(static_cast<int>(item.GoldMultipleTime)));
            times.insert(static_cast<int>(std::lround(1 + item.GoldMultiple / 100)));
        }
        if (item.AttackPowerMultipleEnabled) {
            numbers.push_back(std::to_string(static_cast<int>(item.AttackPowerMultipleTime)));
            times.insert(static_cast<int>(std::lround(1 + item.AttackPowerMultiple / 100)));
        }
        if (item.Gold > 0) numbers.push_back(Grouped(item.Gold));
        if (item.Gem > 0) numbers.push_back(std::to_string(item.Gem));
        if (item.TimeGapToBuy > 0) {
            EXPECT_EQ(item.TimeGapToBuy % 60, 0) << "waiting times are whole minutes";
            numbers.push_back(std::to_string(item.TimeGapToBuy / 60));
        }
        for (const std::string& number : numbers) {
            EXPECT_TRUE(HasNumber(text.ko, number)) << number << " in " << text.ko;
            EXPECT_TRUE(HasNumber(text.en, number)) << number << " in " << text.en;
        }
        for (const int factor : times) {
            EXPECT_NE(text.ko.find(std::to_string(factor) + "배"), std::string::npos)
                << factor << " in " << text.ko;
            ASSERT_TRUE(englishTimes.contains(factor)) << "a boost of " << factor << " times";
            EXPECT_NE(Lowered(text.en).find(englishTimes.at(factor)), std::string::npos) << text.en;
        }
    }
}

TEST_F(ShippedContentTest, TheStrongestHitAndHealthOfTheFirstFourRunsFitIn64Bits) {
    // The strongest hero at the highest level gold can buy, every item at its limit (three REBORNs:
    // limits not yet scaled), the strongest attack boost, the full REBORN factor and a critical hit.
    const HeroProfile& strongest = content_->HeroProfiles.back();
    int32_t level = 0;
    while (level < HERO_LEVEL_LIMIT &&
           PricePolicy::CalculateUnitPrice(strongest.Number, level) < std::numeric_limits<int64_t>::max()) {
        ++level;
    }
    long double attack = 0, multiple = 0, critical = Game::CRITICAL_DAMAGE_BASE;
    for (const ItemProfile& item : content_->ItemProfiles) {
        attack += static_cast<long double>(item.AttackPower) * item.MaxLevel;
        critical += static_cast<long double>(item.CriticalDamage) * item.MaxLevel;
        multiple = std::max<long double>(multiple, item.AttackPowerMultiple);
    }
    const long double hit = static_cast<long double>(strongest.AttackPower) * (level + 1) *
                            (1 + attack / 100) * (1 + multiple / 100) *
                            static_cast<long double>(Game::RebornFactor(3)) * (1 + critical / 100);
    EXPECT_LT(hit, static_cast<long double>(std::numeric_limits<int64_t>::max()))
        << strongest.Name << " at level " << level;

    // The last monster refills a hundredfold; after many REBORNs every monster's health is multiplied.
    const long double health = static_cast<long double>(content_->MonsterProfiles.back().Health);
    EXPECT_LT(health * std::max(100, Game::MAX_REBORN_COUNT - 2),
              static_cast<long double>(std::numeric_limits<int64_t>::max()));
}

TEST_F(ShippedContentTest, EveryEntryHasItsOwnPicture) {
    DrawingEngine drawing;
    ASSERT_TRUE(drawing.renderer());
    ArtLibrary::Register(content_->HeroProfiles, content_->MonsterProfiles, content_->ItemProfiles);
    const auto check = [](const std::string& sprite, const std::string& prefix, const std::string& entry,
                          std::set<std::string>& seen) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(sprite.starts_with(prefix)) << sprite;
        EXPECT_TRUE(seen.insert(sprite).second) << sprite << " is used twice";
        EXPECT_TRUE(ArtLibrary::Sprite(sprite).texture) << sprite << " has no picture";
    };
    std::set<std::string> heroes, monsters, items;
    for (const HeroProfile& hero : content_->HeroProfiles) check(hero.Sprite, "heroes/", hero.Name, heroes);
    for (const MonsterProfile& monster : content_->MonsterProfiles) {
        check(monster.Sprite, "monsters/", monster.Name, monsters);
    }
    for (const ItemProfile& item : content_->ItemProfiles) {
        check(item.Sprite, "items/", item.Name, items);
        EXPECT_NE(IconArt::ForItem(item), Icon::Star) << item.Name << ": no icon shows what it does";
    }
}

}  // namespace
}  // namespace game
