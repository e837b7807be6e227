#pragma once
// The game-services console ids of the game's three leaderboards and eleven achievements, with the
// names the services' screens show in both languages. The ids are the console's; these are the ones
// the stand-in services are set up with.
#include <span>

#include "platform/GameServicesTypes.h"

namespace game {

class GameServicesIds {
public:
    static constexpr const char* leaderboard_damage_per_second = "leaderboard_damage_per_second";
    static constexpr const char* leaderboard_boss_rank = "leaderboard_boss_rank";
    static constexpr const char* leaderboard_hero_rank = "leaderboard_hero_rank";

    static constexpr const char* achievement_beginner = "achievement_beginner";
    static constexpr const char* achievement_be_skilled = "achievement_be_skilled";
    static constexpr const char* achievement_ready_to_fight = "achievement_ready_to_fight";
    static constexpr const char* achievement_with_finesse = "achievement_with_finesse";
    static constexpr const char* achievement_wise_person = "achievement_wise_person";
    static constexpr const char* achievement_perfect_condition = "achievement_perfect_condition";
    static constexpr const char* achievement_deep_realm = "achievement_deep_realm";
    static constexpr const char* achievement_all_things = "achievement_all_things";
    static constexpr const char* achievement_human_transcendence = "achievement_human_transcendence";
    static constexpr const char* achievement_demigod = "achievement_demigod";
    static constexpr const char* achievement_god = "achievement_god";

    struct Entry {
        const char* id;
        const char* ko;
        const char* en;
        const char* koDescription;  // empty for leaderboards
        const char* enDescription;
    };

    static std::span<const Entry> Leaderboards();
    static std::span<const Entry> Achievements();
    // The entry with this id, or null.
    static const Entry* Find(std::string_view id);

    // The boards and achievements the stand-in services keep, titled in English.
    static platform::GameServicesConfig StandInConfig();
};

}  // namespace game
