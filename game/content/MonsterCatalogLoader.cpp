/*
 * Reads the monster catalog into MonsterProfile records in stage order, with one EntryReader per
 * entry and one problem list for them all. Reading goes on after a bad entry so that a single run
 * shows the problems of the later ones too; any problem then turns the whole load into a
 * ContentError.
 */
#include "game/content/MonsterCatalogLoader.h"

#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"
#include "game/content/EntryReader.h"

namespace game {

std::vector<MonsterProfile> MonsterCatalogLoader::Load(const std::filesystem::path& folder) {
    const std::string name = ContentFile::DisplayName(folder, FILE_NAME);
    const nlohmann::json document = ContentFile::Read(folder, FILE_NAME);
    const nlohmann::json& entries = ContentFile::CatalogArray(document, "monsters", name);

    std::vector<std::string> problems;
    // Reported like any other problem; the loop below then has nothing to do and the throw
    // follows.
    if (entries.empty()) problems.push_back(name + ": the catalog holds no monster");
    std::vector<MonsterProfile> monsters;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        EntryReader reader(entries[index], EntryReader::Context(name, index, entries[index]), problems);
        MonsterProfile monster;
        monster.Number = reader.Int32("Number");
        monster.Name = reader.String("Name");
        monster.Sprite = reader.String("Sprite");
        monster.Health = reader.Int64("Health");
        monster.AttackPower = reader.Int64("AttackPower");
        reader.RejectUnknownFields();

        // Game::EnemyDead moves on by adding 1 to the current number, so numbers must run 0, 1, 2
        // without gaps or repeats. Comparing each with its position ensures that.
        if (reader.IsValid("Number") && monster.Number != static_cast<int32_t>(index)) {
            reader.Report("\"Number\" is " + std::to_string(monster.Number) +
                          " but must equal the position " + std::to_string(index));
        }
        // A monster without health could never be fought.
        if (reader.IsValid("Health") && monster.Health < 1) reader.Report("\"Health\" must be at least 1");
        // Zero is allowed here, unlike for a hero, whose attack power must be at least 1.
        if (monster.AttackPower < 0) reader.Report("\"AttackPower\" must not be negative");
        monsters.push_back(std::move(monster));
    }
    if (!problems.empty()) throw ContentError(std::move(problems));
    return monsters;
}

}  // namespace game
