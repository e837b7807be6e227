/*
 * Checks the content loader by writing a complete set of valid JSON files to a temporary folder,
 * damaging them, and comparing the problems the loader reports with the expected messages. A
 * fixture holds the five documents in memory, so a test can change one value before they are
 * written out. The test class remembers the folders it has written and deletes them after each
 * test. Faults inside one file, faults between files, and files that cannot be read or parsed are
 * covered by separate tests. Expected messages count entries from 0 and depend on the order in
 * which the fixture adds them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"

namespace game {
namespace {

using nlohmann::json;

// The smallest content that passes every check: 17 heroes, 2 monsters, 17 items with the fixed roles,
// complete battle tables and every key in both languages.
struct Fixture {
    // One document for each content file. Tests edit them freely, but a change reaches the loader
    // only if it is made before Write().
    json heroes, monsters, items, prices, lang;

    // The expected messages below rely on these counts, positions and values. Adding an entry or
    // reordering the loops shifts the indices they name.
    Fixture() {
        // nlohmann::json turns a braced list of string-keyed pairs into an object, so this is an
        // object with one member. The explicit json::array() keeps the value an array while it is
        // still empty.
        heroes = {{"heroes", json::array()}};
        monsters = {{"monsters", json::array()}};
        items = {{"items", json::array()}};
        lang = {{"langItems", json::array()}};
        // There must be at least as many heroes as items, so this count is tied to the item loop
        // below; removing one hero alone is already a reported problem.
        for (int n = 0; n < 17; ++n) {
            const std::string key = "HERO_" + std::to_string(n);
            // The shift doubles the attack power with each hero: hero 0 has 10, hero 3 has 80,
            // hero 16 has 655360.
            heroes["heroes"].push_back({{"Number", n},
                                        {"Name", key},
                                        {"Description", key + "_DESC"},
                                        {"Sprite", "heroes/h"},
                                        {"Health", 100},
                                        {"AttackPower", 10 << n},
                                        {"AttackTime", 1.0},
                                        {"AttackSpeed", 0.4}});
            // Each hero adds its name and then its description, so hero n owns language entries 2n
            // and 2n + 1. Entry 3 is therefore HERO_1_DESC, and the first monster's name lands at
            // entry 34.
            AddText(key);
            AddText(key + "_DESC");
        }
        for (int n = 0; n < 2; ++n) {
            const std::string key = "MONSTER_" + std::to_string(n);
            monsters["monsters"].push_back({{"Number", n},
                                            {"Name", key},
                                            {"Sprite", "monsters/m"},
                                            {"Health", 100},
                                            {"AttackPower", 1}});
            AddText(key);
        }
        // All items start as the same plain gold-priced battle improvement with a limit of 10
        // levels. The positions with a fixed role get their extra fields afterwards.
        for (int i = 0; i < 17; ++i) {
            const std::string key = "ITEM_" + std::to_string(i);
            json item = {{"ItemType", "BattleImprovement"},
                         {"PriceType", "GoldPrice"},
                         {"Name", key},
                         {"Description", key + "_DESC"},
                         {"Sprite", "items/i"},
                         {"MaxLevel", 10},
                         {"AttackPower", 1}};
            items["items"].push_back(item);
            AddText(key);
            AddText(key + "_DESC");
        }
        // update() merges these members into the item and keeps the others. The loader ties
        // certain roles to positions, so moving the magnet fields away from position 12, for
        // example, makes loading fail.
        items["items"][12].update({{"MagneticTimeEnabled", true}, {"MagneticTime", -2.5}});
        items["items"][13].update({{"GemTimeEnabled", true}, {"GemTime", -5}});
        items["items"][14]["FastImprovementRate"] = 1;
        items["items"][16]["FastImprovementRate"] = 3;
        // The parentheses matter: they make 201 entries of 100, the exact length the loader
        // demands of a battle table, whereas braces would make a list of two numbers.
        const json table(std::vector<int64_t>(201, 100));
        // The four item and skill tables may stay empty because no item here is priced from them.
        // Changing an item to GoldImprovement makes ItemGold needed, which one of the cases below
        // uses.
        prices = {{"BattleGold", table},      {"BattleGem", table},         {"ItemGold", json::array()},
                  {"ItemGem", json::array()}, {"SkillGold", json::array()}, {"SkillGem", json::array()}};
    }

    // Appends without looking for an existing key, so the call order decides the entry numbers.
    // Both texts must be non-empty to pass the loader.
    void AddText(const std::string& key) {
        lang["langItems"].push_back({{"key", key}, {"ko", "가"}, {"en", "a"}});
    }

    // Writes the files into a fresh folder named "content", so messages read "content/heroes.json".
    std::filesystem::path Write() const {
        // Static, so successive calls draw different numbers from one generator and every fixture
        // gets its own folder name.
        static std::mt19937_64 random{std::random_device{}()};
        const auto folder = std::filesystem::temp_directory_path() /
                            ("herofold-content-" + std::to_string(random())) / "content";
        std::filesystem::create_directories(folder);
        // The first element spells out std::pair so that the type of the list can be deduced; the
        // remaining braces convert to it.
        for (const auto& [file, document] : {std::pair{"heroes.json", &heroes},
                                             {"monsters.json", &monsters},
                                             {"items.json", &items},
                                             {"prices.json", &prices},
                                             {"Lang.json", &lang}}) {
            // The temporary stream is destroyed at the end of the statement, which flushes and
            // closes the file before the loader opens it.
            std::ofstream(folder / file) << document->dump(2);
        }
        return folder;
    }
};

// The problems that loading reports, or none when it loads.
std::vector<std::string> LoadProblems(const std::filesystem::path& folder) {
    // Only ContentError is caught. Another exception type leaves the function and fails the test,
    // so it cannot pass for a reported problem.
    try {
        ContentLoader::Load(folder);
        return {};
    } catch (const ContentError& error) {
        return error.Problems();
    }
}

// Owns the temporary folders of a test. Tests write through this class's Write() rather than the
// fixture's, since only folders recorded here are deleted.
class ContentLoaderTest : public testing::Test {
protected:
    void TearDown() override {
        // The parent is the randomly named folder; removing just "content" would leave it behind.
        // GoogleTest also calls TearDown after a failed ASSERT, so failing tests delete their
        // folders too.
        for (const auto& folder : folders_) std::filesystem::remove_all(folder.parent_path());
    }
    // emplace_back returns a reference to the new element, and the path is returned as a copy, so
    // it stays valid when the vector grows.
    std::filesystem::path Write(const Fixture& fixture) { return folders_.emplace_back(fixture.Write()); }

private:
    std::vector<std::filesystem::path> folders_;
};

TEST_F(ContentLoaderTest, TheFixtureLoadsWithItsCatalogsInOrderAndRunTimeFieldsCleared) {
    const GameContent content = ContentLoader::Load(Write(Fixture()));
    ASSERT_EQ(content.HeroProfiles.size(), 17u);
    // 10 shifted left by 3.
    EXPECT_EQ(content.HeroProfiles[3].AttackPower, 80);
    EXPECT_FALSE(content.HeroProfiles[3].Found);
    EXPECT_EQ(content.MonsterProfiles[1].Name, "MONSTER_1");
    ASSERT_EQ(content.ItemProfiles.size(), 17u);
    EXPECT_EQ(content.ItemProfiles[12].MagneticTime, -2.5f);
    // The fixture writes neither Level nor NextActivateTime, so these two checks cover the values
    // an item has before play begins.
    EXPECT_EQ(content.ItemProfiles[12].Level, 0);
    EXPECT_EQ(content.ItemProfiles[12].NextActivateTime, MIN_UTC_TIME);
    EXPECT_EQ(content.PricePolicy.BattleGold.size(), 201u);
    // Two texts for each of 17 heroes, one for each of 2 monsters and two for each of 17 items: 70
    // entries.
    EXPECT_EQ(content.Lang.Size(), 17u * 2 + 2 + 17u * 2);
}

TEST_F(ContentLoaderTest, EveryProblemNamesItsFileAndEntry) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> breakIt;
        const char* expected;
    };
    // Each case makes a single change that must yield exactly one problem. The duplicate key shows
    // the numbering: the fixture has entries 0 to 69, so the copy of HERO_0 is reported as entry
    // 70, not as entry 0.
    const std::vector<Case> cases = {
        {"missing field", [](Fixture& f) { f.heroes["heroes"][7].erase("AttackPower"); },
         "content/heroes.json: entry 7 (\"HERO_7\"): missing \"AttackPower\""},
        {"wrong type", [](Fixture& f) { f.heroes["heroes"][2]["AttackPower"] = "120"; },
         "content/heroes.json: entry 2 (\"HERO_2\"): \"AttackPower\" must be a 64-bit integer, got \"120\""},
        {"fraction for an integer", [](Fixture& f) { f.monsters["monsters"][1]["Health"] = 10.5; },
         "content/monsters.json: entry 1 (\"MONSTER_1\"): \"Health\" must be a 64-bit integer, got 10.5"},
        {"misspelt field", [](Fixture& f) { f.items["items"][3]["CriticalRat"] = 1; },
         "content/items.json: entry 3 (\"ITEM_3\"): unknown field \"CriticalRat\""},
        {"misspelt enumerator", [](Fixture& f) { f.items["items"][4]["PriceType"] = "GoldPrize"; },
         "content/items.json: entry 4 (\"ITEM_4\"): \"PriceType\" is \"GoldPrize\", expected one of "
         "GoldPrice, "
         "GemPrice, AdPrice, FixedPrice"},
        {"number out of place", [](Fixture& f) { f.heroes["heroes"][5]["Number"] = 6; },
         "content/heroes.json: entry 5 (\"HERO_5\"): \"Number\" is 6 but must equal the position 5"},
        {"fixed price without its value", [](Fixture& f) { f.items["items"][0]["PriceType"] = "FixedPrice"; },
         "content/items.json: entry 0 (\"ITEM_0\"): missing \"FixedPrice\""},
        {"fixed price on a table-priced item", [](Fixture& f) { f.items["items"][0]["FixedPrice"] = 5; },
         "content/items.json: entry 0 (\"ITEM_0\"): \"FixedPrice\" is read only when \"PriceType\" is "
         "FixedPrice"},
        {"boost without a length",
         [](Fixture& f) {
             // GoldMultipleTime is left out on purpose; the flag and the strength alone do not
             // make a valid boost.
             f.items["items"][1].update({{"GoldMultipleEnabled", true}, {"GoldMultiple", 100}});
         },
         "content/items.json: entry 1 (\"ITEM_1\"): \"GoldMultipleEnabled\" needs \"GoldMultiple\" and "
         "\"GoldMultipleTime\" above 0"},
        {"negative grant", [](Fixture& f) { f.items["items"][2]["Gold"] = -5; },
         "content/items.json: entry 2 (\"ITEM_2\"): \"Gold\" must not be negative"},
        {"misspelt item type", [](Fixture& f) { f.items["items"][6]["ItemType"] = "BattleImprovment"; },
         "content/items.json: entry 6 (\"ITEM_6\"): \"ItemType\" is \"BattleImprovment\", expected one of"},
        {"hero row type on an item", [](Fixture& f) { f.items["items"][2]["ItemType"] = "UnitImprovement"; },
         "content/items.json: entry 2 (\"ITEM_2\"): \"ItemType\" UnitImprovement belongs to the hero shop's "
         "rows"},
        {"unknown top-level member", [](Fixture& f) { f.monsters["boss"] = json::array(); },
         "content/monsters.json: unknown member \"boss\""},
        {"empty catalog", [](Fixture& f) { f.monsters["monsters"] = json::array(); },
         "content/monsters.json: the catalog holds no monster"},
        {"table shorter than 201", [](Fixture& f) { f.prices["BattleGem"] = std::vector<int64_t>(150, 5); },
         "content/prices.json: \"BattleGem\": has 150 entries, expected 201"},
        {"negative price", [](Fixture& f) { f.prices["BattleGold"][17] = -1; },
         "content/prices.json: \"BattleGold\" entry 17: must be a non-negative 64-bit integer, got -1"},
        {"missing table", [](Fixture& f) { f.prices.erase("SkillGem"); },
         "content/prices.json: missing \"SkillGem\""},
        {"duplicate language key", [](Fixture& f) { f.lang["langItems"].push_back(f.lang["langItems"][0]); },
         "content/Lang.json: entry 70 (\"HERO_0\"): the key appears twice"},
        {"empty text", [](Fixture& f) { f.lang["langItems"][3]["en"] = ""; },
         "content/Lang.json: entry 3 (\"HERO_1_DESC\"): \"en\" is empty"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new fixture for each case keeps one case's damage out of the next.
        Fixture fixture;
        test.breakIt(fixture);
        const auto problems = LoadProblems(Write(fixture));
        // ASSERT rather than EXPECT, because the next line reads problems[0]. A failure ends the
        // whole test, so later cases do not run.
        ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
        // Compares only the beginning, which lets a case stop before a long tail such as the list
        // of accepted item types.
        EXPECT_TRUE(problems[0].starts_with(test.expected)) << problems[0];
    }
}

TEST_F(ContentLoaderTest, FilesThatDoNotFitTogetherAreReportedAfterLoading) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> breakIt;
        const char* expected;
    };
    // These changes break a rule between files or about an entry's position and limits. Removing
    // the last item leaves its two texts unused and 17 heroes for 16 items, yet only the item
    // count is reported, so neither surplus counts as a problem.
    const std::vector<Case> cases = {
        {"misspelt language key", [](Fixture& f) { f.heroes["heroes"][4]["Description"] = "HERO_4_DESK"; },
         "content/heroes.json: entry 4 (\"HERO_4\"): \"Description\" key \"HERO_4_DESK\" is not in "
         "content/Lang.json"},
        {"monster without a text", [](Fixture& f) { f.lang["langItems"].erase(34); },
         "content/monsters.json: entry 0 (\"MONSTER_0\"): \"Name\" key \"MONSTER_0\" is not in "
         "content/Lang.json"},
        {"too few items", [](Fixture& f) { f.items["items"].erase(16); },
         "content/items.json: holds 16 items, at least 17 are needed"},
        {"fewer heroes than items", [](Fixture& f) { f.heroes["heroes"].erase(16); },
         "content/heroes.json: holds 16 heroes but content/items.json holds 17 items"},
        {"magnet item out of place", [](Fixture& f) { f.items["items"][12].erase("MagneticTimeEnabled"); },
         "content/items.json: entry 12 (\"ITEM_12\"): position 12 is the item that switches the magnet on"},
        {"capped item without a limit", [](Fixture& f) { f.items["items"][16]["MaxLevel"] = 0; },
         "content/items.json: entry 16 (\"ITEM_16\"): position 16 needs a \"MaxLevel\" above 0"},
        {"empty table in use", [](Fixture& f) { f.items["items"][5]["ItemType"] = "GoldImprovement"; },
         "content/items.json: entry 5 (\"ITEM_5\"): is priced from \"ItemGold\" of content/prices.json, "
         "which has 0"},
        {"spawn interval reaching zero", [](Fixture& f) { f.items["items"][3]["SpawnTime"] = -0.01; },
         "content/items.json: the items that lower the spawn interval can take it to -2.8"},
        {"unlimited faster spawning",
         [](Fixture& f) {
             // A MaxLevel of 0 means no limit, so the interval could shrink for ever. The message
             // therefore asks for a limit instead of naming the lowest interval, as the case
             // before it does.
             f.items["items"][11].update({{"SpawnTime", -0.1}, {"MaxLevel", 0}});
         },
         "content/items.json: entry 11 (\"ITEM_11\"): lowers the spawn interval, so it needs a \"MaxLevel\""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Fixture fixture;
        test.breakIt(fixture);
        const auto problems = LoadProblems(Write(fixture));
        ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
        EXPECT_TRUE(problems[0].starts_with(test.expected)) << problems[0];
    }
}

TEST_F(ContentLoaderTest, MissingAndUnreadableFilesNameThemselvesAndEveryBrokenFileIsReported) {
    const auto folder = Write(Fixture());
    std::filesystem::remove(folder / "items.json");
    std::ofstream(folder / "heroes.json") << "{\"heroes\": [\n  {\"Number\": 0,,}\n]}";
    const auto problems = LoadProblems(folder);
    // Two problems show that loading goes on after the first broken file, with heroes.json
    // reported before items.json.
    ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
    EXPECT_TRUE(problems[0].starts_with("content/heroes.json: invalid JSON: parse error at line 2"))
        << problems[0];
    EXPECT_TRUE(problems[1].starts_with("content/items.json: file not found (looked for " +
                                        (folder / "items.json").string()))
        << problems[1];
}

// Found by fuzzing: a number beyond a double's range is not a syntax error to the parser, and it
// ended the process.
TEST_F(ContentLoaderTest, NumberBeyondTheRangeIsAProblemOfItsFile) {
    const auto folder = Write(Fixture());
    // 1e999 is well-formed JSON, but a double ends near 1.8e308. The other tables are absent too,
    // yet one problem is expected, because a file that fails to parse is not checked for its
    // members.
    std::ofstream(folder / "prices.json") << "{\"BattleGold\": [1e999]}";
    const auto problems = LoadProblems(folder);
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_TRUE(problems[0].starts_with("content/prices.json: invalid JSON: number overflow")) << problems[0];
}

}  // namespace
}  // namespace game
