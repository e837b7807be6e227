#pragma once
// A player playing the shipped content for hours of game time, to check and report the pacing. The
// rules are the game's own (damage, criticals, gold, hero and item prices, the improvement aggregate
// with its caps, the purchase limits, the REBORN bonuses and monster health); the field is a model of
// it, stepped at the fixed step: heroes spawn and strike on their timers, with the dash in between.
// The player looks at the game every few seconds: merges every pair of idle heroes, watches the ads
// that are ready, and buys the cheapest useful improvement until the gold runs out (levels of the
// three strongest hero types on the field and every gold-priced item), then the cheapest permanent
// gem item, and the gem boosts only once every permanent gem item is at its limit.
#include <cstdint>
#include <random>
#include <vector>

#include "game/content/GameContent.h"
#include "game/economy/Improvement.h"
#include "game/economy/TimedItemStatus.h"

namespace game {

struct PlayerHabits {
    double attentionSeconds = 1;  // how often the player looks at the game
    bool watchesAds = true;
};

// The player's state at one moment of a run.
struct Snapshot {
    double seconds = 0;
    int32_t stage = 0;  // 0-based
    int32_t topHero = 0;
    int32_t topHeroLevel = 0;
    int64_t gold = 0;
    int64_t gem = 0;
    Improvement improvement;
    std::vector<int32_t> itemLevels;
};

// What one run from stage 1 to the last stage looked like.
struct RunLog {
    int32_t rebornCount = 0;  // REBORNs done before the run
    double seconds = 0;       // until the last stage was reached, or the time limit
    bool reachedLastStage = false;
    double firstMergeSeconds = -1;
    double firstKillSeconds = -1;
    std::vector<double> stageSeconds;  // when each stage was reached; -1 for stages never reached
    std::vector<double> heroSeconds;   // when each hero type first appeared in this run; -1 never

    // The first ten minutes.
    int32_t killsInFirstTenMinutes = 0;
    int32_t purchasesInFirstTenMinutes = 0;
    int32_t newHeroesInFirstTenMinutes = 0;
    double longestQuietInFirstTenMinutes = 0;  // longest wait for a kill, a new hero or a purchase

    int32_t adsWatched = 0;
    int64_t strongestHit = 0;
    std::vector<double> damageEachMinute;  // damage dealt in each minute of the run
    std::vector<double> goldEachMinute;    // gold earned by hits in each minute of the run
    std::vector<Snapshot> snapshots;       // at the snapshot moments and at the end of the run
};

class BalanceSimulation {
public:
    static constexpr float FIXED_STEP = 0.02f;
    static constexpr double FIRST_TEN_MINUTES = 600;
    // Snapshots are taken at these moments of a run, then every LATER_SNAPSHOT_SECONDS.
    static constexpr double EARLY_SNAPSHOT_SECONDS[] = {60, 300, 600};
    static constexpr double LATER_SNAPSHOT_SECONDS = 1800;

    BalanceSimulation(const GameContent& content, PlayerHabits habits, uint32_t seed);

    // Plays the current run until the last stage is reached or the limit has passed, then REBORNs
    // (when the last stage was reached) so that the next call plays the next run.
    RunLog PlayRun(double secondsLimit);
    // Plays on for this long without REBORN, at the last stage once it is reached.
    RunLog PlayOn(double seconds);

private:
    RunLog Play(double secondsLimit, bool rebornAtLastStage);

    struct Hero {
        int32_t number = 0;
        float attackTimer = 0;
        bool dashing = false;
        double strikeAt = 0;
        double backAt = 0;
    };

    void Step(RunLog& log);
    void Spawn(RunLog& log);
    void AddHero(int32_t number, RunLog& log);
    void Strike(const Hero& hero, RunLog& log);
    void EnterStage(int32_t stage, RunLog& log);
    void RunBoosts();
    void Merge(RunLog& log);
    void Combine(std::size_t first, std::size_t second, RunLog& log);
    void Shop(RunLog& log);
    bool BuyCheapestWithGold(RunLog& log);
    bool BuyCheapestWithGems(RunLog& log);
    void WatchAds(RunLog& log);
    void Buy(std::size_t item, RunLog& log);
    void NoteEvent(RunLog& log);  // a kill, a new hero or a purchase in the first ten minutes
    Snapshot TakeSnapshot() const;
    double SnapshotTime(std::size_t index) const;
    void Reborn();

    int32_t ItemLimit(std::size_t item) const;
    int32_t HeroLevelLimit() const;
    bool AtLimit(std::size_t item) const;
    bool BoostRunning(const ItemProfile& item) const;
    float Roll();

    const GameContent& content_;
    PlayerHabits habits_;
    std::mt19937 random_;

    std::vector<HeroProfile> heroProfiles_;
    std::vector<MonsterProfile> monsterProfiles_;
    std::vector<ItemProfile> itemProfiles_;
    std::vector<double> itemReadyAt_;  // NextActivateTime, in seconds of game time
    Improvement improvement_ = Improvement::StartOfRun();
    TimedItemStatus timed_;
    std::vector<Hero> field_;

    int64_t gold_ = 2000;
    int64_t gem_ = 10;
    int32_t rebornCount_ = 0;
    int32_t stage_ = 0;
    int64_t enemyHealth_ = 0;
    float spawnTimer_ = 0;

    double now_ = 0;  // seconds since the run began
    double nextLook_ = 0;
    double lastEvent_ = 0;  // of the first ten minutes
    std::size_t snapshotsTaken_ = 0;
};

}  // namespace game
