/*
 * Streams a save record into the caller's string through one JsonWriter, reading the record and
 * changing nothing in it. Write opens the root object, puts the plain numbers itself and passes
 * the writer to a helper for each nested object or list. A helper writes just the value: its
 * caller has already written the key, so a Key call must be followed by one value before the next
 * Key. Begin and End calls have to pair up in the same way, or the text stops being valid JSON.
 */
#include "game/save/PersistentDataWriter.h"

#include "engine/json/JsonWriter.h"
#include "game/save/PersistentData.h"

namespace game {

namespace {

// Bonuses with a time limit store an enabled flag and a duration here; how much of the duration
// has run is kept apart, by WriteTimedItemStatus. The pairs match by name, such as
// goldMultipleTime with goldMultipleTimePassed.
void WriteImprovement(engine::JsonWriter& w, const Improvement& i) {
    w.BeginObject();
    w.Key("goldMultipleEnabled");
    w.Bool(i.goldMultipleEnabled);
    w.Key("goldMultiple");
    w.Float(i.goldMultiple);
    w.Key("goldMultipleTime");
    w.Float(i.goldMultipleTime);
    w.Key("attackPowerMultipleEnabled");
    w.Bool(i.attackPowerMultipleEnabled);
    w.Key("attackPowerMultiple");
    w.Float(i.attackPowerMultiple);
    w.Key("attackPowerMultipleTime");
    w.Float(i.attackPowerMultipleTime);
    w.Key("attackPower");
    w.Float(i.attackPower);
    w.Key("attackDelay");
    w.Float(i.attackDelay);
    w.Key("attackSpeed");
    w.Float(i.attackSpeed);
    w.Key("defensePower");
    w.Float(i.defensePower);
    w.Key("health");
    w.Float(i.health);
    w.Key("moreGoldRate");
    w.Float(i.moreGoldRate);
    w.Key("criticalRate");
    w.Float(i.criticalRate);
    w.Key("criticalDamage");
    w.Float(i.criticalDamage);
    w.Key("gem");
    w.Float(i.gem);
    w.Key("maxUnitCount");
    w.Int(i.maxUnitCount);
    w.Key("spawnTime");
    w.Float(i.spawnTime);
    w.Key("magneticTimeEnabled");
    w.Bool(i.magneticTimeEnabled);
    w.Key("magneticTime");
    w.Float(i.magneticTime);
    w.Key("gemTimeEnabled");
    w.Bool(i.gemTimeEnabled);
    w.Key("gemTime");
    w.Float(i.gemTime);
    w.Key("fastImprovementRate");
    w.Float(i.fastImprovementRate);
    w.EndObject();
}

void WriteTimedItemStatus(engine::JsonWriter& w, const TimedItemStatus& s) {
    w.BeginObject();
    w.Key("goldMultipleTimePassed");
    w.Float(s.goldMultipleTimePassed);
    w.Key("attackPowerMultipleTimePassed");
    w.Float(s.attackPowerMultipleTimePassed);
    w.Key("magneticTimePassed");
    w.Float(s.magneticTimePassed);
    w.Key("gemTimePassed");
    w.Float(s.gemTimePassed);
    w.EndObject();
}

// No number or name is written with a hero, so an entry is known only by its place in the array.
// Heroes not yet found therefore keep their entry too, with Found false; leaving one out would
// shift those after it.
void WriteHeroes(engine::JsonWriter& w, const std::vector<HeroProfilePersistentData>& heroes) {
    w.BeginArray();
    for (const HeroProfilePersistentData& hero : heroes) {
        w.BeginObject();
        w.Key("Level");
        w.Int(hero.Level);
        w.Key("Found");
        w.Bool(hero.Found);
        w.Key("AttackingLock");
        w.Bool(hero.AttackingLock);
        w.Key("CombineLock");
        w.Bool(hero.CombineLock);
        w.EndObject();
    }
    w.EndArray();
}

// Two monsters of which only the first is found give [{"Found":true},{"Found":false}]; an empty
// list gives [].
void WriteMonsters(engine::JsonWriter& w, const std::vector<MonsterProfilePersistentData>& monsters) {
    w.BeginArray();
    for (const MonsterProfilePersistentData& monster : monsters) {
        w.BeginObject();
        w.Key("Found");
        w.Bool(monster.Found);
        w.EndObject();
    }
    w.EndArray();
}

void WriteItems(engine::JsonWriter& w, const std::vector<ItemProfilePersistentData>& items) {
    w.BeginArray();
    for (const ItemProfilePersistentData& item : items) {
        w.BeginObject();
        w.Key("Level");
        w.Int(item.Level);
        w.Key("NextActivateTime");
        w.String(item.NextActivateTime);
        w.EndObject();
    }
    w.EndArray();
}

// Units carry a Number of their own, unlike the profile entries, so their order in the array does
// not have to say which hero each one is.
void WriteUnits(engine::JsonWriter& w, const std::vector<UnitPersistentData>& units) {
    w.BeginArray();
    for (const UnitPersistentData& unit : units) {
        w.BeginObject();
        w.Key("Number");
        w.Int(unit.Number);
        w.Key("Health");
        w.Int(unit.Health);
        w.Key("Position");
        w.BeginObject();
        w.Key("x");
        w.Float(unit.Position.x);
        w.Key("y");
        w.Float(unit.Position.y);
        w.Key("z");
        w.Float(unit.Position.z);
        w.EndObject();
        w.Key("RemainAttackTime");
        w.Float(unit.RemainAttackTime);
        w.EndObject();
    }
    w.EndArray();
}

}  // namespace

void PersistentDataWriter::Write(const PersistentData& record, std::string& text) {
    engine::JsonWriter w(text);
    w.BeginObject();
    w.Key("Gold");
    w.Int(record.Gold);
    w.Key("Gem");
    w.Int(record.Gem);
    w.Key("RebornCount");
    w.Int(record.RebornCount);
    w.Key("RebornPoint");
    w.Int(record.RebornPoint);
    w.Key("EnemyNumber");
    w.Int(record.EnemyNumber);
    w.Key("EnemyHealth");
    w.Int(record.EnemyHealth);
    w.Key("TotalImprovement");
    // Both nested records are held by pointer and must be set before Write is called.
    WriteImprovement(w, *record.TotalImprovement);
    w.Key("TimedItemStatus");
    WriteTimedItemStatus(w, *record.TimedItemStatus);
    w.Key("HeroProfiles");
    WriteHeroes(w, record.HeroProfiles);
    w.Key("MonsterProfiles");
    WriteMonsters(w, record.MonsterProfiles);
    w.Key("ItemProfiles");
    WriteItems(w, record.ItemProfiles);
    w.Key("UnitData");
    WriteUnits(w, record.UnitData);
    w.EndObject();
}

}  // namespace game
