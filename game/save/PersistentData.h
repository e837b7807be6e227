#pragma once
// The whole state of one game as one record: money, the REBORN state, the stage and the monster's
// health, the improvement aggregate and boost times (the very objects Game holds), and one entry per
// catalog hero, monster and item and per hero on the field. Every save copies the live game in and
// writes the record's JSON text; the main scene's start applies it to the live game.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/Improvement.h"
#include "game/economy/TimedItemStatus.h"
#include "game/save/HeroProfilePersistentData.h"
#include "game/save/ItemProfilePersistentData.h"
#include "game/save/MonsterProfilePersistentData.h"
#include "game/save/UnitPersistentData.h"

namespace game {

class PersistentData {
public:
    // Base intervals of a run, in seconds (never written to the text).
    static constexpr float SPAWN_TIME_BASE = Improvement::SPAWN_TIME_BASE;
    static constexpr float GEM_TIME_BASE = Improvement::GEM_TIME_BASE;
    static constexpr float MAGNETIC_TIME_BASE = Improvement::MAGNETIC_TIME_BASE;

    // How far a boost offset written by an older game is moved when read.
    static constexpr float MAGNETIC_TIME_SHIFT = -60.0f;
    static constexpr float GEM_TIME_SHIFT = -180.0f;
    // The last monster's health when the stored stage lies beyond the catalog: its health this many times.
    static constexpr int64_t BEYOND_LAST_STAGE_HEALTH = 100;

    // The fields, in the order of the stored text. A fresh record is a new game.
    int64_t Gold = 2000;
    int64_t Gem = 10;
    int32_t RebornCount = 0;
    int64_t RebornPoint = 0;
    int32_t EnemyNumber = 0;   // the stage, 0-based
    int64_t EnemyHealth = -1;  // negative: the monster keeps the health it is created with
    std::shared_ptr<Improvement> TotalImprovement = std::make_shared<Improvement>(Improvement::StartOfRun());
    std::shared_ptr<game::TimedItemStatus> TimedItemStatus = std::make_shared<game::TimedItemStatus>();
    std::vector<HeroProfilePersistentData> HeroProfiles;
    std::vector<MonsterProfilePersistentData> MonsterProfiles;
    std::vector<ItemProfilePersistentData> ItemProfiles;
    std::vector<UnitPersistentData> UnitData;

    // Copies the main scene's live game into the record, sharing its aggregate and boost times.
    void AssignFromGame();
    // Applies the record to the main scene's live game: money, catalogs, heroes on the field, then the
    // monster of the stored stage with its health held within what that monster can have.
    void ApplyToGame();
    // Whether a record is being applied: a save then would copy a half-applied game over the record.
    static bool IsApplying() { return applying_; }

    std::string ToJson() const;
    // The same text into a buffer whose memory is reused (the save after every hit).
    void WriteJson(std::string& text) const;
    // Reads a stored text and takes over all of it, then repairs the boost values. Throws
    // PersistentDataError for an empty or unreadable text, leaving the record as it was.
    void AssignFromJson(std::string_view json);

private:
    static inline bool applying_ = false;

    void RepairBoosts();
    void ApplyUnits();
    void ApplyStage();
};

}  // namespace game
