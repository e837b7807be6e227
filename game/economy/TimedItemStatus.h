#pragma once
// How long each of the four timed boosts has been running; part of the save record.
namespace game {

struct TimedItemStatus {
    float goldMultipleTimePassed = 0;         // seconds the gold-multiple boost has run
    float attackPowerMultipleTimePassed = 0;  // seconds the attack-power-multiple boost has run
    float magneticTimePassed = 0;             // seconds since the magnet last combined
    float gemTimePassed = 0;                  // seconds since the automatic gems last paid
};

}  // namespace game
