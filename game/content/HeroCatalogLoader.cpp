/*
 * Reads the hero catalog into HeroProfile records in file order and refuses the catalog if
 * anything in it is wrong. Each entry gets its own EntryReader, and the readers share one problem
 * list: the fields are read first, then their values are checked. Problems are collected through
 * the whole loop and thrown together at the end, so a caller gets a complete catalog or an
 * exception, not a partial list.
 */
#include "game/content/HeroCatalogLoader.h"

#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"
#include "game/content/EntryReader.h"

namespace game {

std::vector<HeroProfile> HeroCatalogLoader::Load(const std::filesystem::path& folder) {
    const std::string name = ContentFile::DisplayName(folder, FILE_NAME);
    const nlohmann::json document = ContentFile::Read(folder, FILE_NAME);
    const nlohmann::json& entries = ContentFile::CatalogArray(document, "heroes", name);

    std::vector<std::string> problems;
    if (entries.empty()) problems.push_back(name + ": the catalog holds no hero");
    std::vector<HeroProfile> heroes;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        EntryReader reader(entries[index], EntryReader::Context(name, index, entries[index]), problems);
        HeroProfile hero;
        hero.Number = reader.Int32("Number");
        hero.Name = reader.String("Name");
        hero.Description = reader.String("Description");
        hero.Sprite = reader.String("Sprite");
        hero.Health = reader.Int64("Health");
        hero.AttackPower = reader.Int64("AttackPower");
        hero.AttackTime = reader.Float("AttackTime");
        hero.AttackSpeed = reader.Float("AttackSpeed");
        reader.RejectUnknownFields();

        // Game::ApplyAttack uses a unit's number as the index into this list, so number and
        // position must agree. An entry at position 2 with Number 3 is reported. IsValid keeps an
        // unreadable Number from being judged here too.
        if (reader.IsValid("Number") && hero.Number != static_cast<int32_t>(index)) {
            reader.Report("\"Number\" is " + std::to_string(hero.Number) + " but must equal the position " +
                          std::to_string(index));
        }
        if (hero.Health < 0) reader.Report("\"Health\" must not be negative");
        if (reader.IsValid("AttackPower") && hero.AttackPower < 1)
            reader.Report("\"AttackPower\" must be at least 1");
        // Written as a negated comparison so that a NaN fails as well; a test for <= 0 would let
        // it through.
        if (reader.IsValid("AttackTime") && !(hero.AttackTime > 0))
            reader.Report("\"AttackTime\" must be above 0");
        if (reader.IsValid("AttackSpeed") && !(hero.AttackSpeed > 0))
            reader.Report("\"AttackSpeed\" must be above 0");
        heroes.push_back(std::move(hero));
    }
    if (!problems.empty()) throw ContentError(std::move(problems));
    return heroes;
}

}  // namespace game
