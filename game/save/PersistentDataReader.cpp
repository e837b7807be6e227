/*
 * Turns stored text into a fresh record, strictly: the first absent, null or wrongly typed field
 * ends the read with an exception that names its path. The text is parsed into a JSON tree, and
 * small views over its objects check and copy one field at a time, opening further views for
 * nested objects and array elements. Values are checked here for their kind but hardly for their
 * range; limits that depend on the game are applied after the read.
 */
#include "game/save/PersistentDataReader.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/JsonReader.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataError.h"

namespace game {

namespace {

// The fields of one JSON object of the record; where names the object in error messages.
class Fields {
public:
    // Keeps a reference to the object, not a copy, so the parsed tree must outlive each view made
    // from it. The check here means the other methods can rely on having an object.
    Fields(const nlohmann::json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) Fail("", "is not an object");
    }

    void Int(std::string_view key, int64_t& value) const {
        const auto number = engine::JsonReader::ToInt(Require(key));
        if (!number) Fail(key, "is not a number");
        value = *number;
    }
    // Reads at 64 bits and then clamps, so an oversized number ends at the nearest limit instead
    // of wrapping: 3000000000 becomes 2147483647.
    void Int(std::string_view key, int32_t& value) const {
        int64_t wide = value;
        Int(key, wide);
        value = static_cast<int32_t>(std::clamp<int64_t>(wide, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
    }
    void Float(std::string_view key, float& value) const {
        const auto number = engine::JsonReader::ToFloat(Require(key));
        if (!number) Fail(key, "is not a number");
        value = *number;
    }
    void Bool(std::string_view key, bool& value) const {
        const nlohmann::json& field = Require(key);
        if (!field.is_boolean()) Fail(key, "is not true or false");
        value = field.get<bool>();
    }
    void String(std::string_view key, std::string& value) const {
        const nlohmann::json& field = Require(key);
        if (!field.is_string()) Fail(key, "is not a string");
        value = field.get<std::string>();
    }
    // The new view carries the longer path, so an error inside it names the full way down, such as
    // "UnitData[2].Position.x is missing".
    Fields Object(std::string_view key) const { return Fields(Require(key), Path(key)); }
    // Each element of the array as an object.
    template <typename Record, typename ReadOne>
    void Array(std::string_view key, std::vector<Record>& records, ReadOne readOne) const {
        const nlohmann::json& field = Require(key);
        if (!field.is_array()) Fail(key, "is not an array");
        // Elements gather in a local vector that replaces the target only after the last one was
        // read, so a bad element leaves the target as it was.
        std::vector<Record> read;
        read.reserve(field.size());
        for (std::size_t i = 0; i < field.size(); ++i) {
            // Each element starts as a default record that readOne fills in place; its view is
            // checked to be an object before readOne runs.
            readOne(Fields(field[i], Path(key) + "[" + std::to_string(i) + "]"), read.emplace_back());
        }
        records = std::move(read);
    }

private:
    // Our writer writes every field, so a record without one (or with null) was not written whole:
    // reading it as a fresh game would silently lose the player's progress.
    const nlohmann::json& Require(std::string_view key) const {
        const nlohmann::json* field = engine::JsonReader::Find(object_, key);
        if (!field) Fail(key, "is missing");
        if (field->is_null()) Fail(key, "is null");
        return *field;
    }
    std::string Path(std::string_view key) const {
        return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
    }
    [[noreturn]] void Fail(std::string_view key, const char* problem) const {
        // An empty key means the object itself is at fault. At the root, where the path is empty
        // too, the message says "the record is not an object".
        const std::string path = key.empty() ? (where_.empty() ? "the record" : where_) : Path(key);
        throw PersistentDataError(path + " " + problem);
    }

    const nlohmann::json& object_;
    std::string where_;
};

// Fills an existing aggregate in place. Each key is required, so a field added here makes texts
// without it unreadable. Offsets and percentages are taken as stored and are held to their limits
// later.
void ReadImprovement(const Fields& f, Improvement& i) {
    f.Bool("goldMultipleEnabled", i.goldMultipleEnabled);
    f.Float("goldMultiple", i.goldMultiple);
    f.Float("goldMultipleTime", i.goldMultipleTime);
    f.Bool("attackPowerMultipleEnabled", i.attackPowerMultipleEnabled);
    f.Float("attackPowerMultiple", i.attackPowerMultiple);
    f.Float("attackPowerMultipleTime", i.attackPowerMultipleTime);
    f.Float("attackPower", i.attackPower);
    f.Float("attackDelay", i.attackDelay);
    f.Float("attackSpeed", i.attackSpeed);
    f.Float("defensePower", i.defensePower);
    f.Float("health", i.health);
    f.Float("moreGoldRate", i.moreGoldRate);
    f.Float("criticalRate", i.criticalRate);
    f.Float("criticalDamage", i.criticalDamage);
    f.Float("gem", i.gem);
    f.Int("maxUnitCount", i.maxUnitCount);
    f.Float("spawnTime", i.spawnTime);
    f.Bool("magneticTimeEnabled", i.magneticTimeEnabled);
    f.Float("magneticTime", i.magneticTime);
    f.Bool("gemTimeEnabled", i.gemTimeEnabled);
    f.Float("gemTime", i.gemTime);
    f.Float("fastImprovementRate", i.fastImprovementRate);
}

void ReadTimedItemStatus(const Fields& f, TimedItemStatus& s) {
    f.Float("goldMultipleTimePassed", s.goldMultipleTimePassed);
    f.Float("attackPowerMultipleTimePassed", s.attackPowerMultipleTimePassed);
    f.Float("magneticTimePassed", s.magneticTimePassed);
    f.Float("gemTimePassed", s.gemTimePassed);
}

// The entry carries no hero number: its position in the array is the catalog index, so the order
// must be kept.
void ReadHero(const Fields& f, HeroProfilePersistentData& hero) {
    f.Int("Level", hero.Level);
    f.Bool("Found", hero.Found);
    f.Bool("AttackingLock", hero.AttackingLock);
    f.Bool("CombineLock", hero.CombineLock);
}

void ReadMonster(const Fields& f, MonsterProfilePersistentData& monster) { f.Bool("Found", monster.Found); }

void ReadItem(const Fields& f, ItemProfilePersistentData& item) {
    f.Int("Level", item.Level);
    f.String("NextActivateTime", item.NextActivateTime);
}

// Unlike catalog entries, a hero on the field names its catalog number, which is not compared with
// the catalog here; ApplyUnits drops the ones that do not fit.
void ReadUnit(const Fields& f, UnitPersistentData& unit) {
    f.Int("Number", unit.Number);
    f.Int("Health", unit.Health);
    const Fields position = f.Object("Position");
    position.Float("x", unit.Position.x);
    position.Float("y", unit.Position.y);
    position.Float("z", unit.Position.z);
    f.Float("RemainAttackTime", unit.RemainAttackTime);
}

}  // namespace

// Empty text is refused before parsing, which gives it a message of its own. The tree is a local
// that lives until the return, and the record holds copies, so nothing in the result points into
// it.
PersistentData PersistentDataReader::Read(std::string_view text) {
    if (text.empty()) throw PersistentDataError("the stored text is empty");
    std::string error;
    const std::optional<nlohmann::json> tree = engine::JsonReader::Parse(text, error);
    if (!tree) throw PersistentDataError("the stored text is not JSON: " + error);

    PersistentData record;
    const Fields f(*tree, "");
    f.Int("Gold", record.Gold);
    f.Int("Gem", record.Gem);
    f.Int("RebornCount", record.RebornCount);
    f.Int("RebornPoint", record.RebornPoint);
    f.Int("EnemyNumber", record.EnemyNumber);
    f.Int("EnemyHealth", record.EnemyHealth);
    // Writes into the aggregate the new record made for itself, not one shared with a live game,
    // so a failed read cannot disturb a running game.
    ReadImprovement(f.Object("TotalImprovement"), *record.TotalImprovement);
    ReadTimedItemStatus(f.Object("TimedItemStatus"), *record.TimedItemStatus);
    // Array lengths come from the text alone. A record may hold more or fewer entries than today's
    // catalogs, and applying it covers only the shared part.
    f.Array("HeroProfiles", record.HeroProfiles, ReadHero);
    f.Array("MonsterProfiles", record.MonsterProfiles, ReadMonster);
    f.Array("ItemProfiles", record.ItemProfiles, ReadItem);
    f.Array("UnitData", record.UnitData, ReadUnit);
    return record;
}

}  // namespace game
