/*
 * Holds the fixed tables of leaderboards and achievements with their Korean and English texts, and
 * serves them as spans, by id, or as a client configuration. Find and StandInConfig both go
 * through the two span accessors, so a row added to a table reaches them without further changes.
 */
#include "game/save/GameServicesIds.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

using Entry = GameServicesIds::Entry;

// The last two texts are empty because the boards have a name but no description.
constexpr Entry LEADERBOARDS[] = {
    {GameServicesIds::leaderboard_damage_per_second, "초당 데미지", "Damage per Second", "", ""},
    {GameServicesIds::leaderboard_boss_rank, "보스 랭크", "Boss Rank", "", ""},
    {GameServicesIds::leaderboard_hero_rank, "용사 랭크", "Hero Rank", "", ""},
};

// The rows rise from 1,000 to 1,000,000,000 damage per second. The numbers are display text only,
// so a changed threshold has to be edited in both languages.
constexpr Entry ACHIEVEMENTS[] = {
    {GameServicesIds::achievement_beginner, "초보자", "Beginner", "초당 데미지 1,000 돌파", "Deal over 1,000 damage per second"},
    {GameServicesIds::achievement_be_skilled, "숙련자", "Be Skilled", "초당 데미지 10,000 돌파",
     "Deal over 10,000 damage per second"},
    {GameServicesIds::achievement_ready_to_fight, "전투 준비 완료", "Ready to Fight", "초당 데미지 100,000 돌파",
     "Deal over 100,000 damage per second"},
    {GameServicesIds::achievement_with_finesse, "능숙한 솜씨", "With Finesse", "초당 데미지 500,000 돌파",
     "Deal over 500,000 damage per second"},
    {GameServicesIds::achievement_wise_person, "현자", "Wise Person", "초당 데미지 1,000,000 돌파",
     "Deal over 1,000,000 damage per second"},
    {GameServicesIds::achievement_perfect_condition, "완벽한 상태", "Perfect Condition", "초당 데미지 5,000,000 돌파",
     "Deal over 5,000,000 damage per second"},
    {GameServicesIds::achievement_deep_realm, "깊은 경지", "Deep Realm", "초당 데미지 10,000,000 돌파",
     "Deal over 10,000,000 damage per second"},
    {GameServicesIds::achievement_all_things, "만물의 이치", "All Things", "초당 데미지 50,000,000 돌파",
     "Deal over 50,000,000 damage per second"},
    {GameServicesIds::achievement_human_transcendence, "인간 초월", "Human Transcendence",
     "초당 데미지 100,000,000 돌파", "Deal over 100,000,000 damage per second"},
    {GameServicesIds::achievement_demigod, "반신", "Demigod", "초당 데미지 500,000,000 돌파",
     "Deal over 500,000,000 damage per second"},
    {GameServicesIds::achievement_god, "신", "God", "초당 데미지 1,000,000,000 돌파",
     "Deal over 1,000,000,000 damage per second"},
};

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const Entry> GameServicesIds::Leaderboards() { return LEADERBOARDS; }

std::span<const Entry> GameServicesIds::Achievements() { return ACHIEVEMENTS; }

// Leaderboards are searched first, then achievements; an unknown id gives null, which callers must
// expect.
const Entry* GameServicesIds::Find(std::string_view id) {
    for (const std::span<const Entry> list : {Leaderboards(), Achievements()}) {
        // The id is compared by its characters, so it need not be one of the constants.
        const auto found = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
        // Points into the constant table, not at a copy, so the result stays valid and must not be
        // freed.
        if (found != list.end()) return &*found;
    }
    return nullptr;
}

platform::GameServicesConfig GameServicesIds::StandInConfig() {
    platform::GameServicesConfig config;
    // Only the id and the English name are passed on, in table order.
    for (const Entry& board : Leaderboards()) config.leaderboards.push_back({board.id, board.en});
    for (const Entry& achievement : Achievements()) config.achievements.push_back({achievement.id, achievement.en, 0});
    return config;
}

}  // namespace game
