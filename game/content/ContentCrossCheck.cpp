/*
 * Runs five independent checks over content that is already parsed and gathers each problem as one
 * line of text, so a single run shows them all. The checks share only the content and the problem
 * list, and a failure in one does not stop the next. Each therefore has to cope with catalogs that
 * are too short. An empty result means that no check found a problem.
 */
#include "game/content/ContentCrossCheck.h"

#include <cstdio>

#include "game/content/ContentFile.h"
#include "game/content/HeroCatalogLoader.h"
#include "game/content/ItemCatalogLoader.h"
#include "game/content/MonsterCatalogLoader.h"
#include "game/content/PricePolicyLoader.h"
#include "game/economy/Improvement.h"
#include "game/economy/ItemCatalogPositions.h"
#include "game/locale/LangFile.h"

namespace game {
namespace {

// Meant for a single Run, which moves the problem list out. It holds the content by reference, so
// the content must outlive it.
class Checker {
public:
    // The folder serves only to build the file names for messages; nothing is opened here.
    Checker(const GameContent& content, const std::filesystem::path& folder)
        : content_(content),
          heroFile_(ContentFile::DisplayName(folder, HeroCatalogLoader::FILE_NAME)),
          monsterFile_(ContentFile::DisplayName(folder, MonsterCatalogLoader::FILE_NAME)),
          itemFile_(ContentFile::DisplayName(folder, ItemCatalogLoader::FILE_NAME)),
          priceFile_(ContentFile::DisplayName(folder, PricePolicyLoader::FILE_NAME)),
          langFile_(ContentFile::DisplayName(folder, LangFile::FILE_NAME)) {}

    std::vector<std::string> Run() {
        CheckLanguageKeys();
        CheckCatalogLengths();
        CheckFixedPositions();
        CheckPriceTables();
        CheckSpawnInterval();
        // A member is not moved implicitly on return, so without std::move the list would be
        // copied.
        return std::move(problems_);
    }

private:
    // The index counts from zero, like the fixed positions: index 12 is the thirteenth item in the
    // file.
    static std::string Entry(const std::string& file, std::size_t index, const std::string& name) {
        return file + ": entry " + std::to_string(index) + " (\"" + name + "\")";
    }

    void RequireKey(const std::string& entry, const char* field, const std::string& key) {
        if (!content_.Lang.Find(key)) {
            problems_.push_back(entry + ": \"" + field + "\" key \"" + key + "\" is not in " + langFile_);
        }
    }

    // A profile's Name is a key into the language table as well as its label in messages. Monsters
    // have no description check.
    void CheckLanguageKeys() {
        for (std::size_t i = 0; i < content_.HeroProfiles.size(); ++i) {
            const HeroProfile& hero = content_.HeroProfiles[i];
            RequireKey(Entry(heroFile_, i, hero.Name), "Name", hero.Name);
            RequireKey(Entry(heroFile_, i, hero.Name), "Description", hero.Description);
        }
        for (std::size_t i = 0; i < content_.MonsterProfiles.size(); ++i) {
            const MonsterProfile& monster = content_.MonsterProfiles[i];
            RequireKey(Entry(monsterFile_, i, monster.Name), "Name", monster.Name);
        }
        for (std::size_t i = 0; i < content_.ItemProfiles.size(); ++i) {
            const ItemProfile& item = content_.ItemProfiles[i];
            RequireKey(Entry(itemFile_, i, item.Name), "Name", item.Name);
            RequireKey(Entry(itemFile_, i, item.Name), "Description", item.Description);
        }
    }

    void CheckCatalogLengths() {
        const std::size_t items = content_.ItemProfiles.size();
        if (items < ItemCatalogPositions::MIN_ITEM_COUNT) {
            problems_.push_back(itemFile_ + ": holds " + std::to_string(items) + " items, at least " +
                                std::to_string(ItemCatalogPositions::MIN_ITEM_COUNT) +
                                " are needed (positions 12 to 16 have fixed roles)");
        }
        // Surplus heroes are accepted, as only positions that hold an item need one: with 17
        // items, 20 heroes pass and 16 are reported.
        if (content_.HeroProfiles.size() < items) {
            problems_.push_back(heroFile_ + ": holds " + std::to_string(content_.HeroProfiles.size()) +
                                " heroes but " + itemFile_ + " holds " + std::to_string(items) +
                                " items; every shop row reads the hero at its own position");
        }
    }

    // The improvement caps raise these items to their MaxLevel, so each needs a real limit.
    void RequireRole(std::size_t index, bool fits, const char* role) {
        // A catalog that ends before this position is reported by CheckCatalogLengths.
        if (index >= content_.ItemProfiles.size()) return;
        const ItemProfile& item = content_.ItemProfiles[index];
        if (!fits)
            problems_.push_back(Entry(itemFile_, index, item.Name) + ": position " + std::to_string(index) +
                                " is the item that " + role);
        // Tested even when the role does not fit, so one entry can yield two problems in the same
        // run.
        if (item.MaxLevel <= 0) {
            problems_.push_back(Entry(itemFile_, index, item.Name) + ": position " + std::to_string(index) +
                                " needs a \"MaxLevel\" above 0, which its cap raises it to");
        }
    }

    void CheckFixedPositions() {
        const auto& items = content_.ItemProfiles;
        // Gives null past the end of the catalog. The callers below read the item's fields while
        // building the arguments of RequireRole, before its own bounds check runs, so they need
        // this test first.
        const auto at = [&](std::size_t index) -> const ItemProfile* {
            return index < items.size() ? &items[index] : nullptr;
        };
        if (const ItemProfile* item = at(ItemCatalogPositions::MAGNET_ITEM)) {
            RequireRole(ItemCatalogPositions::MAGNET_ITEM,
                        item->MagneticTimeEnabled && item->MagneticTime < 0,
                        "switches the magnet on and shortens its interval (\"MagneticTimeEnabled\": true, "
                        "\"MagneticTime\" below 0)");
        }
        if (const ItemProfile* item = at(ItemCatalogPositions::GEM_ITEM)) {
            RequireRole(
                ItemCatalogPositions::GEM_ITEM, item->GemTimeEnabled && item->GemTime < 0,
                "switches the automatic gems on and shortens their interval (\"GemTimeEnabled\": true, "
                "\"GemTime\" below 0)");
        }
        for (const std::size_t index :
             {ItemCatalogPositions::DOUBLE_UP_ITEM_A, ItemCatalogPositions::DOUBLE_UP_ITEM_B}) {
            if (const ItemProfile* item = at(index)) {
                RequireRole(index, item->FastImprovementRate > 0,
                            "raises the double-up chance (\"FastImprovementRate\" above 0)");
            }
        }
    }

    void CheckPriceTables() {
        for (std::size_t i = 0; i < content_.ItemProfiles.size(); ++i) {
            const ItemProfile& item = content_.ItemProfiles[i];
            // Items for which TableFor yields nothing are skipped. Tables longer than the complete
            // length pass; only shorter ones are reported.
            const auto use = content_.PricePolicy.TableFor(item);
            if (use && use->table->size() < PricePolicy::COMPLETE_TABLE_LENGTH) {
                problems_.push_back(Entry(itemFile_, i, item.Name) + ": is priced from \"" +
                                    std::string(use->name) + "\" of " + priceFile_ + ", which has " +
                                    std::to_string(use->table->size()) + " entries");
            }
        }
    }

    // spawnTime has no lower bound of its own: the purchase limits must keep it above zero.
    void CheckSpawnInterval() {
        // Starts from the base interval and subtracts every possible reduction together, which
        // gives the shortest interval that purchases can reach.
        double lowest = Improvement::SPAWN_TIME_BASE;
        for (std::size_t i = 0; i < content_.ItemProfiles.size(); ++i) {
            const ItemProfile& item = content_.ItemProfiles[i];
            // Items that lengthen the interval are left out, because a player need not buy them
            // and they would hide a bad worst case.
            if (!(item.SpawnTime < 0)) continue;
            if (item.MaxLevel <= 0) {
                problems_.push_back(Entry(itemFile_, i, item.Name) +
                                    ": lowers the spawn interval, so it needs a \"MaxLevel\" above 0");
                // Without a positive limit there is no finite reduction to add to the sum.
                continue;
            }
            // With MaxLevel 5 and SpawnTime -0.001, a scaled limit is 5 * (100 - 2) = 490
            // purchases, which take off 0.49 s; an unscaled limit of 5 takes off only 0.005 s.
            // MaxLevel is widened before the multiplication so that a large value cannot overflow
            // 32 bits.
            const int64_t limit = ItemCatalogPositions::KeepsUnscaledLimit(i)
                                      ? item.MaxLevel
                                      : int64_t{item.MaxLevel} * (ContentCrossCheck::MAX_REBORN_COUNT - 2);
            lowest += static_cast<double>(item.SpawnTime) * static_cast<double>(limit);
        }
        if (lowest <= 0) {
            // snprintf cuts an extremely long number to the buffer's size and still terminates it.
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.2f", lowest);
            problems_.push_back(itemFile_ + ": the items that lower the spawn interval can take it to " +
                                seconds + " s at their purchase limits; it must stay above 0");
        }
    }

    const GameContent& content_;
    std::string heroFile_, monsterFile_, itemFile_, priceFile_, langFile_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> ContentCrossCheck::Check(const GameContent& content,
                                                  const std::filesystem::path& folder) {
    return Checker(content, folder).Run();
}

}  // namespace game
