/*
 * Reads six named price tables into a PricePolicy. Load holds a list that ties each JSON name to
 * its vector in the policy; it uses the list first to find unknown members and then to fill the
 * tables through ReadTable. Both steps add to one problem list, and the policy is returned only if
 * that list stays empty.
 */
#include "game/content/PricePolicyLoader.h"

#include <array>
#include <utility>

#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"

namespace game {
namespace {

// Returns the prices it could read and reports the rest. With bad input the result may be empty or
// too short, which is harmless only because Load throws once a problem is listed.
std::vector<int64_t> ReadTable(const nlohmann::json& value, const std::string& context,
                               std::vector<std::string>& problems) {
    std::vector<int64_t> table;
    if (!value.is_array()) {
        problems.push_back(context + ": must be an array of prices");
        return table;
    }
    // A wrong length does not end the read, so bad prices in the same table are reported as well.
    // A table of 200 entries, one level short, is caught here.
    if (!value.empty() && value.size() != PricePolicy::COMPLETE_TABLE_LENGTH) {
        problems.push_back(context + ": has " + std::to_string(value.size()) + " entries, expected " +
                           std::to_string(PricePolicy::COMPLETE_TABLE_LENGTH) +
                           " (levels 0 to 200) or none for a table no item reads");
    }
    for (std::size_t index = 0; index < value.size(); ++index) {
        const nlohmann::json& price = value[index];
        // The JSON library stores parsed non-negative whole numbers as unsigned, and the second
        // test covers signed ones. A price written as 500.0 is a floating-point number and fails
        // both.
        const bool valid =
            price.is_number_unsigned() || (price.is_number_integer() && price.get<int64_t>() >= 0);
        // 9223372036854775808 fits an unsigned 64-bit value but would turn negative in int64_t, so
        // it is refused before the conversion.
        if (!valid || (price.is_number_unsigned() && price.get<uint64_t>() > INT64_MAX)) {
            problems.push_back(context + " entry " + std::to_string(index) +
                               ": must be a non-negative 64-bit integer, got " + price.dump());
            // Skipping moves later prices down one level in the vector; the problem just listed
            // keeps such a table from being returned.
            continue;
        }
        table.push_back(price.get<int64_t>());
    }
    return table;
}

}  // namespace

PricePolicy PricePolicyLoader::Load(const std::filesystem::path& folder) {
    const std::string name = ContentFile::DisplayName(folder, FILE_NAME);
    const nlohmann::json document = ContentFile::Read(folder, FILE_NAME);
    if (!document.is_object()) throw ContentError({name + ": expected an object of price tables"});

    PricePolicy policy;
    // The pointers lead into the local policy, so it must stay in place until the tables are
    // filled. A new table needs a line here and a larger array size.
    const std::array<std::pair<const char*, std::vector<int64_t>*>, 6> tables{{
        {"BattleGold", &policy.BattleGold},
        {"BattleGem", &policy.BattleGem},
        {"ItemGold", &policy.ItemGold},
        {"ItemGem", &policy.ItemGem},
        {"SkillGold", &policy.SkillGold},
        {"SkillGem", &policy.SkillGem},
    }};
    std::vector<std::string> problems;
    // A misspelled name shows up twice: "BatleGold" is reported as unknown here, and "BattleGold"
    // as missing below.
    for (const auto& [key, value] : document.items()) {
        bool known = false;
        for (const auto& [table, target] : tables) known = known || key == table;
        if (!known) problems.push_back(name + ": unknown member \"" + key + "\"");
    }
    for (const auto& [table, target] : tables) {
        const auto found = document.find(table);
        if (found == document.end()) {
            problems.push_back(name + ": missing \"" + table + "\"");
            continue;
        }
        *target = ReadTable(*found, name + ": \"" + table + "\"", problems);
    }
    if (!problems.empty()) throw ContentError(std::move(problems));
    return policy;
}

}  // namespace game
