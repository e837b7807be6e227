/*
 * Plays the game's economy and fighting without a scene, using the game's own formulas for damage,
 * gold, prices and improvements, and stands in for a person who looks at the field now and then.
 * PlayRun and PlayOn share one loop of fixed steps: heroes spawn, attack and strike, boosts run,
 * and at each look the player watches ads, merges and shops. What happens is noted in the run's
 * log, while gold, gems, levels and the REBORN count stay in the object, so successive runs build
 * on each other. All chance comes from one seeded generator, which makes a session repeatable.
 */
#include "tests/game/content/BalanceSimulation.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "game/core/Game.h"
#include "game/economy/ItemCatalogPositions.h"

namespace game {
namespace {

// The hero shop's base level limit, scaled by REBORN like every row's limit.
constexpr int32_t HERO_LEVEL_LIMIT = 400;
// The automatic gems pay this many gems each interval.
constexpr int64_t GEMS_PER_MINING = 3;
// Levels go only to the strongest few kinds on the field, so gold is not spread over the weak
// heroes that are merged away.
constexpr int32_t STRONGEST_TYPES_LEVELLED = 3;
// Heroes a spawn after a REBORN starts from: 4 more per REBORN, up to 12.
constexpr int32_t HEROES_KEPT_PER_REBORN = 4;
constexpr int32_t MOST_HEROES_KEPT = 12;

bool IsBoost(const ItemProfile& item) { return item.GoldMultipleEnabled || item.AttackPowerMultipleEnabled; }
// Items that hand out gold or gems without a boost; the gem shopping passes over them.
bool IsGrantOnly(const ItemProfile& item) { return (item.Gold > 0 || item.Gem > 0) && !IsBoost(item); }
// A fixed price is taken from the gems as well, so both kinds go through the gem shopping.
bool PaidWithGems(const ItemProfile& item) {
    return item.PriceType == ImprovementItemPriceType::GemPrice ||
           item.PriceType == ImprovementItemPriceType::FixedPrice;
}

}  // namespace

// The profiles are copied because playing changes their levels and found marks, while the shared
// content must stay as loaded for other simulations. The ready times run parallel to the items,
// and 0 means available from the start.
BalanceSimulation::BalanceSimulation(const GameContent& content, PlayerHabits habits, uint32_t seed)
    : content_(content),
      habits_(habits),
      random_(seed),
      heroProfiles_(content.HeroProfiles),
      monsterProfiles_(content.MonsterProfiles),
      itemProfiles_(content.ItemProfiles),
      itemReadyAt_(content.ItemProfiles.size(), 0) {}

// A percentage to compare with a rate: at a rate of 25 about a quarter of the rolls succeed.
float BalanceSimulation::Roll() { return std::uniform_real_distribution<float>(0.0f, 100.0f)(random_); }

RunLog BalanceSimulation::PlayRun(double secondsLimit) { return Play(secondsLimit, true); }

RunLog BalanceSimulation::PlayOn(double seconds) { return Play(seconds, false); }

// Starts the clock, the timers and the stage afresh, but not gold, field or levels: those are
// reset by Reborn at the end of the run before. In the log, -1 marks a stage or hero not reached.
RunLog BalanceSimulation::Play(double secondsLimit, bool rebornAtLastStage) {
    RunLog log;
    log.rebornCount = rebornCount_;
    log.stageSeconds.assign(monsterProfiles_.size(), -1);
    log.heroSeconds.assign(heroProfiles_.size(), -1);
    now_ = 0;
    nextLook_ = 0;
    lastEvent_ = 0;
    snapshotsTaken_ = 0;
    spawnTimer_ = 0;
    EnterStage(0, log);

    const int32_t lastStage = static_cast<int32_t>(monsterProfiles_.size()) - 1;
    // When playing on, the last stage does not end the loop, only the time limit does.
    while (now_ < secondsLimit && (stage_ < lastStage || !rebornAtLastStage)) {
        Step(log);
        if (now_ >= SnapshotTime(snapshotsTaken_)) {
            log.snapshots.push_back(TakeSnapshot());
            ++snapshotsTaken_;
        }
    }
    // Taken whatever the loop did, so the list is never empty; the report reads its last entry.
    log.snapshots.push_back(TakeSnapshot());
    log.seconds = now_;
    log.reachedLastStage = stage_ == lastStage;
    // Closes the gap still open after the last event. With that event at 590 seconds and a run
    // going past ten minutes it counts 10 seconds, since the end is capped at the mark.
    log.longestQuietInFirstTenMinutes =
        std::max(log.longestQuietInFirstTenMinutes, std::min(now_, FIRST_TEN_MINUTES) - lastEvent_);
    // Comes last because it wipes the field and levels that the final snapshot records.
    if (log.reachedLastStage && rebornAtLastStage) Reborn();
    return log;
}

// Boosts advance before the strikes, so one that runs out in this step no longer counts for them.
void BalanceSimulation::Step(RunLog& log) {
    now_ += FIXED_STEP;
    Spawn(log);
    for (Hero& hero : field_) {
        // The attack timer stands still during a dash, so the interval is counted between dashes.
        if (hero.dashing) continue;
        const HeroProfile& profile = heroProfiles_[static_cast<std::size_t>(hero.number)];
        hero.attackTimer += FIXED_STEP;
        const float interval = Game::AttackTimeWithUnitLevel(profile.Level, profile.AttackTime);
        if (hero.attackTimer >= interval) {
            hero.dashing = true;
            // AttackSpeed serves as the length of the dash: at 0.4 the hit lands after 0.2 seconds
            // and the hero is free again after 0.4.
            hero.strikeAt = now_ + profile.AttackSpeed * 0.5;
            hero.backAt = now_ + profile.AttackSpeed;
            // Keeps the remainder instead of setting 0, so that rounding up to whole steps does
            // not slow the attacks: a timer of 1.01 against an interval of 1 starts again at 0.01.
            hero.attackTimer -= interval;
        }
    }
    RunBoosts();
    for (Hero& hero : field_) {
        if (hero.dashing && hero.strikeAt >= 0 && now_ >= hero.strikeAt) {
            // Marks the hit as done, so a dash strikes once although later steps still see it
            // under way. Strike must not add or remove heroes, as this loop is walking the field.
            hero.strikeAt = -1;
            Strike(hero, log);
        }
        if (hero.dashing && now_ >= hero.backAt) hero.dashing = false;
    }
    if (now_ >= nextLook_) {
        // A person's glances are irregular; fixed ones could lock onto the heroes' strike rhythm.
        nextLook_ =
            now_ + habits_.attentionSeconds * std::uniform_real_distribution<double>(0.5, 1.5)(random_);
        // Ads come first so that what they grant can be spent in the same look, and merging
        // precedes shopping so that levels go to the heroes that remain.
        if (habits_.watchesAds) WatchAds(log);
        Merge(log);
        Shop(log);
    }
}

void BalanceSimulation::Spawn(RunLog& log) {
    // A full field stops the timer without clearing it, so the time already waited counts once
    // there is room.
    if (static_cast<int32_t>(field_.size()) >= improvement_.maxUnitCount) return;
    spawnTimer_ += FIXED_STEP;
    if (spawnTimer_ < improvement_.spawnTime) return;
    spawnTimer_ = 0;
    // The spawned number follows the REBORN count: hero 0 at first, hero 8 after two and hero 12
    // from the third on. The weaker ones are marked as found, so they do not count as new.
    const int32_t kept = std::min(rebornCount_, 3) * HEROES_KEPT_PER_REBORN;
    for (int32_t i = 0; i < kept; ++i) heroProfiles_[static_cast<std::size_t>(i)].Found = true;
    AddHero(kept, log);
}

void BalanceSimulation::AddHero(int32_t number, RunLog& log) {
    field_.push_back(Hero{number});
    HeroProfile& profile = heroProfiles_[static_cast<std::size_t>(number)];
    // Only the first appearance in a run is logged, because Reborn clears the marks of all but the
    // kept heroes.
    if (!profile.Found) {
        profile.Found = true;
        log.heroSeconds[static_cast<std::size_t>(number)] = now_;
        if (now_ < FIRST_TEN_MINUTES) {
            ++log.newHeroesInFirstTenMinutes;
            NoteEvent(log);
        }
    }
}

void BalanceSimulation::Strike(const Hero& hero, RunLog& log) {
    const HeroProfile& profile = heroProfiles_[static_cast<std::size_t>(hero.number)];
    int64_t damage = Game::StrikeDamage(profile.AttackPower, profile.Level, improvement_, rebornCount_);
    if (Roll() <= improvement_.criticalRate) damage = Game::CriticalDamage(damage, improvement_);
    log.strongestHit = std::max(log.strongestHit, damage);
    // Gold is earned with each hit and comes from the hero's base attack power, so neither a
    // critical hit nor the hero's level raises the amount passed in here.
    const int64_t earned =
        Game::GoldWithRates(Game::HitGold(profile.AttackPower), improvement_, rebornCount_);
    gold_ += earned;
    const auto minute = static_cast<std::size_t>(now_ / 60);
    // Filling with 0 gives minutes without a strike an entry of their own, so the index remains
    // the minute.
    if (log.damageEachMinute.size() <= minute) log.damageEachMinute.resize(minute + 1, 0);
    log.damageEachMinute[minute] += static_cast<double>(damage);
    if (log.goldEachMinute.size() <= minute) log.goldEachMinute.resize(minute + 1, 0);
    log.goldEachMinute[minute] += static_cast<double>(earned);

    enemyHealth_ -= damage;
    if (enemyHealth_ > 0) return;
    const int32_t lastStage = static_cast<int32_t>(monsterProfiles_.size()) - 1;
    // The last monster is never beaten for good: its health is refilled to 100 times the base, and
    // neither a kill nor a new stage is noted. This lets playing on continue to its time limit.
    if (stage_ == lastStage) {
        enemyHealth_ = 100 * monsterProfiles_.back().Health;
        return;
    }
    if (log.firstKillSeconds < 0) log.firstKillSeconds = now_;
    if (now_ < FIRST_TEN_MINUTES) {
        ++log.killsInFirstTenMinutes;
        NoteEvent(log);
    }
    // The next monster starts with its own full health, so damage beyond the kill is lost.
    EnterStage(stage_ + 1, log);
}

void BalanceSimulation::EnterStage(int32_t stage, RunLog& log) {
    stage_ = stage;
    const int64_t health = monsterProfiles_[static_cast<std::size_t>(stage)].Health;
    // Health stays at its base up to three REBORNs, then is doubled at four, tripled at five and
    // so on.
    enemyHealth_ = rebornCount_ >= 4 ? health * (rebornCount_ - 2) : health;
    log.stageSeconds[static_cast<std::size_t>(stage)] = now_;
}

void BalanceSimulation::RunBoosts() {
    if (improvement_.goldMultipleEnabled) {
        timed_.goldMultipleTimePassed += FIXED_STEP;
        if (timed_.goldMultipleTimePassed >= improvement_.goldMultipleTime) {
            improvement_.goldMultipleEnabled = false;
            // The length and the elapsed time are cleared along with the multiple, so the next
            // boost of this kind begins from zero.
            improvement_.goldMultiple = improvement_.goldMultipleTime = timed_.goldMultipleTimePassed = 0;
        }
    }
    if (improvement_.attackPowerMultipleEnabled) {
        timed_.attackPowerMultipleTimePassed += FIXED_STEP;
        if (timed_.attackPowerMultipleTimePassed >= improvement_.attackPowerMultipleTime) {
            improvement_.attackPowerMultipleEnabled = false;
            improvement_.attackPowerMultiple = improvement_.attackPowerMultipleTime =
                timed_.attackPowerMultipleTimePassed = 0;
        }
    }
    if (improvement_.gemTimeEnabled) {
        timed_.gemTimePassed += FIXED_STEP;
        // gemTime is an offset to the base interval, not an interval itself. Unlike the two boosts
        // above, this one does not end but starts its interval again after paying.
        if (timed_.gemTimePassed >= Improvement::GEM_TIME_BASE + improvement_.gemTime) {
            gem_ += GEMS_PER_MINING;
            timed_.gemTimePassed = 0;
        }
    }
    // The magnet combines too, but the player here merges every pair whenever looking, which is
    // at least as often as the magnet's shortest interval.
}

// Merges until no pair is left, so one look can cascade: four heroes of number 2 become two of
// number 3 and then a single 4. Each merge takes two heroes and adds one, which guarantees an end.
// Dashing heroes and the highest number are left out.
void BalanceSimulation::Merge(RunLog& log) {
    const int32_t highest = static_cast<int32_t>(heroProfiles_.size()) - 1;
    bool merged = true;
    while (merged) {
        merged = false;
        // The weakest pair first, as a player clears the field from the bottom up.
        std::size_t first = field_.size(), second = field_.size();
        for (std::size_t i = 0; i < field_.size(); ++i) {
            if (field_[i].dashing || field_[i].number >= highest) continue;
            for (std::size_t j = i + 1; j < field_.size(); ++j) {
                if (field_[j].dashing || field_[j].number != field_[i].number) continue;
                if (first == field_.size() || field_[i].number < field_[first].number) {
                    first = i;
                    second = j;
                }
                // The nearest later partner is enough for this hero; the outer loop goes on to
                // look for a weaker pair.
                break;
            }
        }
        if (first < field_.size()) {
            Combine(first, second, log);
            merged = true;
        }
    }
}

void BalanceSimulation::Combine(std::size_t first, std::size_t second, RunLog& log) {
    const int32_t highest = static_cast<int32_t>(heroProfiles_.size()) - 1;
    const int32_t number = field_[first].number;
    // A lucky merge skips one number but is capped: with 49 as the highest, two heroes of 48 give
    // 49 instead of 50. The plain step needs no cap because Merge leaves out the highest number.
    const int32_t next =
        Roll() <= improvement_.fastImprovementRate ? std::min(number + 2, highest) : number + 1;
    // The later index goes first; erasing the earlier one would shift it by one place and the
    // wrong hero would be removed.
    field_.erase(field_.begin() + static_cast<std::ptrdiff_t>(second));
    field_.erase(field_.begin() + static_cast<std::ptrdiff_t>(first));
    if (log.firstMergeSeconds < 0) log.firstMergeSeconds = now_;
    AddHero(next, log);
}

// Limits grow from the fourth REBORN on: a limit of 10 becomes 20 at four and 30 at five, except
// at the catalog positions that keep theirs.
int32_t BalanceSimulation::ItemLimit(std::size_t item) const {
    const int32_t maxLevel = itemProfiles_[item].MaxLevel;
    if (rebornCount_ < 4 || ItemCatalogPositions::KeepsUnscaledLimit(item)) return maxLevel;
    return maxLevel * (rebornCount_ - 2);
}

int32_t BalanceSimulation::HeroLevelLimit() const {
    return rebornCount_ < 4 ? HERO_LEVEL_LIMIT : HERO_LEVEL_LIMIT * (rebornCount_ - 2);
}

// A MaxLevel of 0 means the item can be bought without end.
bool BalanceSimulation::AtLimit(std::size_t item) const {
    return itemProfiles_[item].MaxLevel != 0 && itemProfiles_[item].Level >= ItemLimit(item);
}

// Compares by kind of boost, not by item, so a running gold boost holds back other gold boost
// items too.
bool BalanceSimulation::BoostRunning(const ItemProfile& item) const {
    return (item.GoldMultipleEnabled && improvement_.goldMultipleEnabled) ||
           (item.AttackPowerMultipleEnabled && improvement_.attackPowerMultipleEnabled);
}

// Each loop goes on until its cheapest offer is out of reach. Gold granted by a gem purchase waits
// for the next look, as the gold loop is already over.
void BalanceSimulation::Shop(RunLog& log) {
    while (BuyCheapestWithGold(log)) {
    }
    while (BuyCheapestWithGems(log)) {
    }
}

bool BalanceSimulation::BuyCheapestWithGold(RunLog& log) {
    std::vector<int32_t> types;
    for (const Hero& hero : field_) types.push_back(hero.number);
    // Sorting puts the strongest first and brings equal numbers together, which unique needs: 5,
    // 3, 5, 2, 1 becomes 5, 3, 2 after the cut to three.
    std::sort(types.begin(), types.end(), std::greater<>());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    if (types.size() > STRONGEST_TYPES_LEVELLED) types.resize(STRONGEST_TYPES_LEVELLED);

    int64_t cheapest = std::numeric_limits<int64_t>::max();
    int32_t heroChoice = -1;
    std::size_t itemChoice = itemProfiles_.size();
    for (const int32_t number : types) {
        const HeroProfile& hero = heroProfiles_[static_cast<std::size_t>(number)];
        if (hero.Level >= HeroLevelLimit()) continue;
        const int64_t price = PricePolicy::CalculateUnitPrice(number, hero.Level);
        if (price < cheapest) {
            cheapest = price;
            heroChoice = number;
        }
    }
    for (std::size_t i = 0; i < itemProfiles_.size(); ++i) {
        const ItemProfile& item = itemProfiles_[i];
        if (item.PriceType != ImprovementItemPriceType::GoldPrice || AtLimit(i) || now_ < itemReadyAt_[i])
            continue;
        const int64_t price = content_.PricePolicy.GetPrice(item, item.Level);
        if (price < cheapest) {
            cheapest = price;
            // An item that beats the best hero price cancels the hero, since the purchase below
            // tells the two apart by this value.
            heroChoice = -1;
            itemChoice = i;
        }
    }
    // With nothing on offer the price is still the largest possible one, so this also ends the
    // shopping before a choice is used.
    if (cheapest > gold_) return false;
    gold_ -= cheapest;
    if (heroChoice >= 0) {
        ++heroProfiles_[static_cast<std::size_t>(heroChoice)].Level;
        // Hero levels are counted here because they do not pass through Buy, which counts items
        // itself.
        if (now_ < FIRST_TEN_MINUTES) {
            ++log.purchasesInFirstTenMinutes;
            NoteEvent(log);
        }
    } else {
        Buy(itemChoice, log);
    }
    return true;
}

bool BalanceSimulation::BuyCheapestWithGems(RunLog& log) {
    bool permanentLeft = false;
    for (std::size_t i = 0; i < itemProfiles_.size(); ++i) {
        const ItemProfile& item = itemProfiles_[i];
        // Waiting times are ignored on purpose of this check: a lasting item that is not yet ready
        // still holds the gems back from boosts.
        if (PaidWithGems(item) && !IsBoost(item) && !IsGrantOnly(item) && !AtLimit(i)) permanentLeft = true;
    }
    int64_t cheapest = std::numeric_limits<int64_t>::max();
    std::size_t choice = itemProfiles_.size();
    for (std::size_t i = 0; i < itemProfiles_.size(); ++i) {
        const ItemProfile& item = itemProfiles_[i];
        if (!PaidWithGems(item) || IsGrantOnly(item) || AtLimit(i) || now_ < itemReadyAt_[i]) continue;
        if (IsBoost(item) && (permanentLeft || BoostRunning(item))) continue;
        const int64_t price = content_.PricePolicy.GetPrice(item, item.Level);
        if (price < cheapest) {
            cheapest = price;
            choice = i;
        }
    }
    if (choice == itemProfiles_.size() || cheapest > gem_) return false;
    gem_ -= cheapest;
    Buy(choice, log);
    return true;
}

void BalanceSimulation::WatchAds(RunLog& log) {
    for (std::size_t i = 0; i < itemProfiles_.size(); ++i) {
        const ItemProfile& item = itemProfiles_[i];
        if (item.PriceType != ImprovementItemPriceType::AdPrice || AtLimit(i) || now_ < itemReadyAt_[i])
            continue;
        // Checked anew for each item, so an ad that has just started a boost rules out later ones
        // of the same kind in the same look.
        if (BoostRunning(item)) continue;
        ++log.adsWatched;
        Buy(i, log);
    }
}

// Does not charge anything: the shopping methods take the price beforehand, and ads cost nothing.
// The improvement is applied while the item still has its old level.
void BalanceSimulation::Buy(std::size_t index, RunLog& log) {
    ItemProfile& item = itemProfiles_[index];
    const ImprovementGrant grant = improvement_.Append(item, timed_, itemProfiles_);
    gem_ += grant.gem;
    gold_ += grant.gold;
    ++item.Level;
    if (item.TimeGapToBuy > 0) itemReadyAt_[index] = now_ + item.TimeGapToBuy;
    if (now_ < FIRST_TEN_MINUTES) {
        ++log.purchasesInFirstTenMinutes;
        NoteEvent(log);
    }
}

// Measures the gap since the event before. Callers come here only within the first ten minutes; a
// later event would push the last one past the mark and make the closing gap in Play negative.
void BalanceSimulation::NoteEvent(RunLog& log) {
    log.longestQuietInFirstTenMinutes = std::max(log.longestQuietInFirstTenMinutes, now_ - lastEvent_);
    lastEvent_ = now_;
}

double BalanceSimulation::SnapshotTime(std::size_t index) const {
    constexpr std::size_t early = std::size(EARLY_SNAPSHOT_SECONDS);
    if (index < early) return EARLY_SNAPSHOT_SECONDS[index];
    // After the early list the times are multiples of the later interval, beginning with one
    // interval for the first index past the list. The early times must therefore lie below that
    // interval to keep the order rising.
    return LATER_SNAPSHOT_SECONDS * static_cast<double>(index - early + 1);
}

Snapshot BalanceSimulation::TakeSnapshot() const {
    Snapshot snapshot;
    snapshot.seconds = now_;
    snapshot.stage = stage_;
    for (const Hero& hero : field_) snapshot.topHero = std::max(snapshot.topHero, hero.number);
    snapshot.topHeroLevel = heroProfiles_[static_cast<std::size_t>(snapshot.topHero)].Level;
    snapshot.gold = gold_;
    snapshot.gem = gem_;
    snapshot.improvement = improvement_;
    for (const ItemProfile& item : itemProfiles_) snapshot.itemLevels.push_back(item.Level);
    return snapshot;
}

// Prepares the next run: gold is set to a fixed amount whatever was left, while the gems and the
// state of the random generator carry on.
void BalanceSimulation::Reborn() {
    gold_ = 2000;
    ++rebornCount_;
    field_.clear();
    improvement_ = Improvement::StartOfRun();
    timed_ = TimedItemStatus{};
    // Uses the count already raised above, so the first REBORN keeps 4 heroes found, the second 8
    // and any from the third on 12.
    const int32_t kept = std::min(HEROES_KEPT_PER_REBORN * rebornCount_, MOST_HEROES_KEPT);
    for (std::size_t i = 0; i < heroProfiles_.size(); ++i) {
        heroProfiles_[i].Found = static_cast<int32_t>(i) < kept;
        heroProfiles_[i].Level = 0;
    }
    for (MonsterProfile& monster : monsterProfiles_) monster.Found = false;
    for (ItemProfile& item : itemProfiles_) item.Level = 0;
    // Ready times belong to the old run's clock, which Play sets back to 0; left as they were,
    // they could block items for hours of the new run.
    std::fill(itemReadyAt_.begin(), itemReadyAt_.end(), 0);
}

}  // namespace game
