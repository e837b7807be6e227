/*
 * Builds the pacing log by comparing the game at each Observe with what the previous one
 * remembered. The first Observe fixes the start from which the clock is counted, so it has to come
 * before RecordPurchase. Kills, merges, new top heroes and purchases pass through Activity, which
 * measures the quiet between them. Log hands out a copy with the last stretch closed.
 */
#include "game/autoplay/PacingRecorder.h"

#include <algorithm>

#include "game/autoplay/FieldPairs.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"

namespace game {

void PacingRecorder::Activity(double now) {
    const double quiet = now - lastActivity_;
    if (quiet > log_.longestQuiet.seconds) log_.longestQuiet = {lastActivity_, quiet};
    // A stretch that runs past FIRST_MINUTES counts only up to there, and one that begins later
    // not at all.
    if (lastActivity_ < FIRST_MINUTES) {
        const double early = std::min(now, FIRST_MINUTES) - lastActivity_;
        if (early > log_.longestQuietFirstTenMinutes.seconds) log_.longestQuietFirstTenMinutes = {lastActivity_, early};
    }
    lastActivity_ = now;
}

void PacingRecorder::ObserveStage(const Game& game, double now) {
    const EnemyGenerator* enemies = EnemyGenerator::Instance;
    if (!enemies || !enemies->CurrentEnemy) return;
    const int32_t stage = enemies->CurrentEnemyNumber;
    const int64_t health = enemies->CurrentEnemy->Health();
    if (stage == stage_) {
        // The last monster refills instead of dying: a rise in health is no damage.
        damage_ += static_cast<double>(std::max<int64_t>(0, enemyHealth_ - health));
    } else if (stage == stage_ + 1 && game.rebornCount == rebornCount_) {
        // A kill is worth the health last seen plus what the next monster has already lost: 40
        // left, then 90 of 100, adds 50.
        damage_ += static_cast<double>(enemyHealth_) +
                   static_cast<double>(std::max<int64_t>(0, enemies->CurrentEnemy->MaxHealth - health));
        ++log_.kills;
        if (log_.firstKill < 0) log_.firstKill = now;
        Activity(now);
    }
    // Remembered even when nothing was counted, so a jump at a REBORN only sets a new baseline.
    stage_ = stage;
    enemyHealth_ = health;
    if (stage > topStage_) {
        topStage_ = stage;
        log_.stages.push_back({now, stage + 1, game.rebornCount});
    }
}

void PacingRecorder::ObserveField(const Game& game, double now) {
    std::vector<std::pair<const Unit*, int32_t>> units;
    units.reserve(game.UnitList.size());
    int32_t top = -1;
    for (const Unit* unit : game.UnitList) {
        units.emplace_back(unit, unit->Number);
        top = std::max(top, unit->Number);
    }
    // set_difference needs both lists in the same order; units_ was sorted at the previous look.
    std::sort(units.begin(), units.end());
    // A merge takes two heroes off the field (a pooled hero handed out again has another number).
    std::vector<std::pair<const Unit*, int32_t>> gone;
    std::set_difference(units_.begin(), units_.end(), units.begin(), units.end(), std::back_inserter(gone));
    // Four heroes gone are two merges; an odd one is dropped.
    const auto merged = static_cast<int64_t>(gone.size() / 2);
    // rebornCount_ still holds the previous look's count, so heroes that vanish together with a
    // REBORN are not taken for merges.
    if (merged > 0 && game.rebornCount == rebornCount_) {
        log_.merges += merged;
        if (log_.firstMerge < 0) log_.firstMerge = now;
        Activity(now);
    }
    units_ = std::move(units);
    if (top > topHero_) {
        topHero_ = top;
        log_.heroes.push_back({now, top + 1, game.rebornCount});
        Activity(now);
    }
}

void PacingRecorder::Sample(const Game& game, double now) {
    damageAt_.emplace_back(now, damage_);
    while (damageAt_.size() > 1 && now - damageAt_.front().first > DAMAGE_WINDOW_SECONDS) damageAt_.erase(damageAt_.begin());
    // The rate is the damage gained since the oldest entry kept: 500 at 10 s and 2,000 at 15 s
    // give 300 a second. The first sample has no span and gets 0.
    const double span = now - damageAt_.front().first;
    PacingSample sample;
    sample.seconds = now;
    sample.gold = game.Gold();
    sample.gem = game.Gem();
    sample.stage = stage_ + 1;
    sample.damagePerSecond = span > 0 ? (damage_ - damageAt_.front().second) / span : 0;
    sample.damage = damage_;
    for (const Unit* unit : game.UnitList) sample.topHero = std::max(sample.topHero, unit->Number + 1);
    sample.heroes = game.CurrentUnitCount();
    sample.rebornCount = game.rebornCount;
    log_.samples.push_back(sample);
}

void PacingRecorder::Observe(const Game& game, double clock, bool canPurchase) {
    if (!started_) {
        started_ = true;
        start_ = clock;
        rebornCount_ = game.rebornCount;
    }
    const double now = clock - start_;
    if (game.rebornCount != rebornCount_) {
        log_.reborns.push_back(now);
        // Back to -1, so stages and heroes reached again after the REBORN are logged anew.
        topStage_ = -1;
        topHero_ = -1;
    }
    ObserveStage(game, now);
    ObserveField(game, now);
    // Must follow both observers, which compare against the old count.
    rebornCount_ = game.rebornCount;

    // Room below the unit limit counts as a hero on its way, so a jam needs a full field.
    const bool spawning = game.CurrentUnitCount() < game.TotalImprovement->maxUnitCount;
    jams_.Observe(now, canPurchase, FieldPairs::AnyPair(game), spawning);
    log_.seconds = now;
    if (now >= nextSample_) {
        Sample(game, now);
        // Advances by a fixed step, not from now, so late looks do not shift the schedule.
        nextSample_ += SAMPLE_SECONDS;
    }
}

void PacingRecorder::RecordPurchase(double clock, PacingPurchase purchase) {
    const double now = clock - start_;
    // Replaces whatever time the caller filled in, keeping purchases on the log's own clock.
    purchase.seconds = now;
    log_.purchases.push_back(std::move(purchase));
    Activity(now);
}

PacingLog PacingRecorder::Log() const {
    // Working on a copy lets the log be read in mid-run without ending the open stretch.
    PacingLog log = log_;
    log.jams = jams_.Jams();
    // The stretch still open at the end counts too.
    const double quiet = log.seconds - lastActivity_;
    if (quiet > log.longestQuiet.seconds) log.longestQuiet = {lastActivity_, quiet};
    if (lastActivity_ < FIRST_MINUTES) {
        const double early = std::min(log.seconds, FIRST_MINUTES) - lastActivity_;
        if (early > log.longestQuietFirstTenMinutes.seconds) log.longestQuietFirstTenMinutes = {lastActivity_, early};
    }
    return log;
}

}  // namespace game
