/*
 * Reads the improvement items into ItemProfile records, keeping the file's order because an item
 * carries no number and its position is what identifies it. Load makes one EntryReader per entry
 * and ReadItem turns it into a record, using ReadBoost for the two timed boosts and
 * RequireNotNegative for lower bounds. Findings from these helpers go through the reader into one
 * problem list, which Load throws as a whole after the last entry.
 */
#include "game/content/ItemCatalogLoader.h"

#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"
#include "game/content/EntryReader.h"

namespace game {
namespace {

// Passed to the reader along with the parser as the list of accepted names. UnitImprovement is
// left out because ReadItem turns it down for items.
constexpr std::string_view ITEM_TYPES =
    "BattleImprovement, ItemImprovement, GoldImprovement, SkillImprovement";
constexpr std::string_view PRICE_TYPES = "GoldPrice, GemPrice, AdPrice, FixedPrice";

// A boost needs a strength and a length; without its switch its values would do nothing.
void ReadBoost(EntryReader& reader, const char* enabledField, const char* multipleField,
               const char* timeField, bool& enabled, float& multiple, float& time) {
    // Fields left out become false and 0, so the two checks below work on defined values whatever
    // the entry holds.
    enabled = reader.BoolOr(enabledField, false);
    multiple = reader.FloatOr(multipleField, 0);
    time = reader.FloatOr(timeField, 0);
    // A boost switched on with a multiple of 50 but no time has time 0 and is reported. The
    // negated form makes a NaN fail too.
    if (enabled && !(multiple > 0 && time > 0)) {
        reader.Report(std::string("\"") + enabledField + "\" needs \"" + multipleField + "\" and \"" +
                      timeField + "\" above 0");
    }
    // Looks at whether the fields are present, not at their values, so even an explicit 0 without
    // the switch is reported.
    if (!enabled && (reader.Has(multipleField) || reader.Has(timeField))) {
        reader.Report(std::string("\"") + multipleField + "\" and \"" + timeField +
                      "\" do nothing without \"" + enabledField + "\": true");
    }
}

// Takes 64 bits so that the 32-bit fields and the prices share one check without narrowing. Zero
// passes, which MaxLevel needs because 0 stands for no limit.
void RequireNotNegative(EntryReader& reader, const char* field, int64_t value) {
    if (value < 0) reader.Report(std::string("\"") + field + "\" must not be negative");
}

// Reads the whole entry before judging it and returns the record even when problems were reported;
// Load discards it by throwing.
ItemProfile ReadItem(EntryReader& reader) {
    ItemProfile item;
    item.ItemType = reader.Enumeration<ImprovementItemType>("ItemType", ParseImprovementItemType, ITEM_TYPES);
    item.PriceType =
        reader.Enumeration<ImprovementItemPriceType>("PriceType", ParseImprovementItemPriceType, PRICE_TYPES);
    item.Name = reader.String("Name");
    item.Description = reader.String("Description");
    item.Sprite = reader.String("Sprite");
    item.MaxLevel = reader.Int32("MaxLevel");
    item.TimeGapToBuy = reader.Int32Or("TimeGapToBuy", 0);
    const bool fixedPrice = item.PriceType == ImprovementItemPriceType::FixedPrice;
    // Depends on PriceType having been read above. A FixedPrice item must state its price, while a
    // GoldPrice item may leave the field out and gets 0.
    item.FixedPrice = fixedPrice ? reader.Int64("FixedPrice") : reader.Int64Or("FixedPrice", 0);
    // When PriceType itself could not be read, nobody can tell whether the price belongs there, so
    // only the bad type is reported.
    if (!fixedPrice && reader.IsValid("PriceType") && reader.Has("FixedPrice")) {
        reader.Report("\"FixedPrice\" is read only when \"PriceType\" is FixedPrice");
    }

    ReadBoost(reader, "GoldMultipleEnabled", "GoldMultiple", "GoldMultipleTime", item.GoldMultipleEnabled,
              item.GoldMultiple, item.GoldMultipleTime);
    ReadBoost(reader, "AttackPowerMultipleEnabled", "AttackPowerMultiple", "AttackPowerMultipleTime",
              item.AttackPowerMultipleEnabled, item.AttackPowerMultiple, item.AttackPowerMultipleTime);

    item.AttackPower = reader.FloatOr("AttackPower", 0);
    item.AttackDelay = reader.FloatOr("AttackDelay", 0);
    item.AttackSpeed = reader.FloatOr("AttackSpeed", 0);
    item.DefensePower = reader.FloatOr("DefensePower", 0);
    item.Health = reader.FloatOr("Health", 0);
    item.MoreGoldRate = reader.FloatOr("MoreGoldRate", 0);
    item.CriticalRate = reader.FloatOr("CriticalRate", 0);
    item.CriticalDamage = reader.FloatOr("CriticalDamage", 0);
    item.Gold = reader.Int64Or("Gold", 0);
    item.Gem = reader.Int64Or("Gem", 0);
    item.MaxUnitCount = reader.Int32Or("MaxUnitCount", 0);
    item.SpawnTime = reader.FloatOr("SpawnTime", 0);
    item.MagneticTimeEnabled = reader.BoolOr("MagneticTimeEnabled", false);
    item.MagneticTime = reader.FloatOr("MagneticTime", 0);
    item.GemTimeEnabled = reader.BoolOr("GemTimeEnabled", false);
    item.GemTime = reader.FloatOr("GemTime", 0);
    item.FastImprovementRate = reader.FloatOr("FastImprovementRate", 0);
    reader.RejectUnknownFields();

    // Kept apart from the parsing of the type, so that the message can say where such rows belong.
    if (reader.IsValid("ItemType") && item.ItemType == ImprovementItemType::UnitImprovement) {
        reader.Report("\"ItemType\" UnitImprovement belongs to the hero shop's rows, not to items");
    }
    RequireNotNegative(reader, "MaxLevel", item.MaxLevel);
    RequireNotNegative(reader, "TimeGapToBuy", item.TimeGapToBuy);
    RequireNotNegative(reader, "FixedPrice", item.FixedPrice);
    // A negative grant could take the player's money below zero.
    RequireNotNegative(reader, "Gold", item.Gold);
    RequireNotNegative(reader, "Gem", item.Gem);
    return item;
}

}  // namespace

// An empty array is accepted here and gives an empty list, unlike in the hero and monster
// catalogs.
std::vector<ItemProfile> ItemCatalogLoader::Load(const std::filesystem::path& folder) {
    const std::string name = ContentFile::DisplayName(folder, FILE_NAME);
    const nlohmann::json document = ContentFile::Read(folder, FILE_NAME);
    // A reference taken from the document, which therefore stays a named local until the loop is
    // done.
    const nlohmann::json& entries = ContentFile::CatalogArray(document, "items", name);

    std::vector<std::string> problems;
    std::vector<ItemProfile> items;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        EntryReader reader(entries[index], EntryReader::Context(name, index, entries[index]), problems);
        items.push_back(ReadItem(reader));
    }
    if (!problems.empty()) throw ContentError(std::move(problems));
    return items;
}

}  // namespace game
