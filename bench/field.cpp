// The field's hot paths in the real main scene (headless, not drawn), each
// against the plain arithmetic of the damage and gold rules as its reference:
// - one hit: what a hero's dash completion runs up to the end of ApplyAttack
//   (attack sound, damage, monster health and jitter, damage number, gold and
//   HUD, pooled hit effect);
// - one fixed step (one 0.02 s frame) of a full field of 500 heroes striking
//   at the shortest interval, 0.1 s, with their dashes and returns.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMainScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/SoundManager.h"

namespace {

constexpr int64_t ENDLESS_HEALTH = 4'000'000'000'000'000'000;
constexpr int FIELD_SIZE = 500;
constexpr int HITS_PER_BATCH = 100;

struct Field : BenchMainScene {
    Field() : BenchMainScene(3) { KeepMonsterAlive(); }

    static game::Game& Game() { return *game::Game::Instance; }
    static void KeepMonsterAlive() {
        game::Enemy& enemy = *game::EnemyGenerator::Instance->CurrentEnemy;
        enemy.MaxHealth = ENDLESS_HEALTH;
        enemy.SetHealth(ENDLESS_HEALTH);
    }
};

// The plain arithmetic of one hit: damage with its critical roll outcome, and the hit's gold.
int64_t ReferenceHit(const game::Improvement& improvement, int64_t attackPower, int32_t level, bool critical) {
    int64_t damage = game::Game::StrikeDamage(attackPower, level, improvement, 5);
    if (critical) damage = game::Game::CriticalDamage(damage, improvement);
    return damage + game::Game::GoldWithRates(game::Game::HitGold(attackPower), improvement, 5);
}

game::Improvement BusyImprovement() {
    game::Improvement improvement = game::Improvement::StartOfRun();
    improvement.attackPower = 50;
    improvement.attackPowerMultiple = 100;
    improvement.criticalRate = 30;
    improvement.criticalDamage = 30;
    improvement.moreGoldRate = 20;
    improvement.goldMultiple = 100;
    return improvement;
}

void BM_HitReference(benchmark::State& state) {
    const game::Improvement improvement = BusyImprovement();
    int64_t attackPower = 100;
    bool critical = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(attackPower);
        benchmark::DoNotOptimize(ReferenceHit(improvement, attackPower, 2, critical = !critical));
    }
}
BENCHMARK(BM_HitReference);

void BM_OneHit(benchmark::State& state) {
    Field field;
    game::Game& game = Field::Game();
    *game.TotalImprovement = BusyImprovement();
    game.rebornCount = 5;
    game::Unit& unit = game::UnitGenerator::Instance->CreateUnit(game.HeroProfiles[3]);
    for (auto _ : state) {
        for (int i = 0; i < HITS_PER_BATCH; ++i) {
            game::SoundManager::Instance->PlayAttackSound();
            game.ApplyAttack(unit);
        }
        // Let the damage numbers and hit effects go back to their pools, as play does between hits.
        state.PauseTiming();
        field.engine->Step(2.1f);
        Field::KeepMonsterAlive();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * HITS_PER_BATCH);
}
BENCHMARK(BM_OneHit)->Unit(benchmark::kMicrosecond);

void BM_FieldStep500(benchmark::State& state) {
    Field field;
    game::Game& game = Field::Game();
    *game.TotalImprovement = BusyImprovement();
    game.TotalImprovement->maxUnitCount = FIELD_SIZE;
    game::HeroProfile& hero = game.HeroProfiles[3];
    hero.AttackTime = game::Game::MIN_ATTACK_TIME;
    for (int i = 0; i < FIELD_SIZE; ++i) {
        game::Unit& unit = game::UnitGenerator::Instance->CreateUnit(hero);
        const engine::Vector3 spot{-3.0f + float(i % 25) * 0.25f, -3.8f + float(i / 25) * 0.2f, 0};
        unit.transform().SetPosition(spot);
        unit.StandingPosition = spot;
        unit.RemainAttackTime = float(i % 10) * 0.01f;
    }
    // Every hit alike, so the monster's lost health counts the hits.
    game.TotalImprovement->criticalRate = 0;
    const int64_t perHit = game::Game::StrikeDamage(hero.AttackPower, hero.Level, *game.TotalImprovement, game.rebornCount);
    field.engine->Step(2);  // into the steady rhythm of dashes
    int64_t hits = 0;
    for (auto _ : state) {
        game::Enemy& enemy = *game::EnemyGenerator::Instance->CurrentEnemy;
        const int64_t before = enemy.Health();
        field.engine->Frame(engine::Time::FIXED_DELTA_TIME);
        hits += (before - enemy.Health()) / perHit;
    }
    state.counters["hits_per_step"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_FieldStep500)->Unit(benchmark::kMicrosecond);

// The arithmetic of the hits one such step lands (about 18: 500 heroes, each striking once per 0.1 s wait
// plus its 0.48 s there and back, over 0.02 s).
void BM_FieldStepReference(benchmark::State& state) {
    const game::Improvement improvement = BusyImprovement();
    constexpr int HITS_PER_STEP = 18;
    int64_t attackPower = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(attackPower);
        for (int i = 0; i < HITS_PER_STEP; ++i) benchmark::DoNotOptimize(ReferenceHit(improvement, attackPower, 2, i % 3 == 0));
    }
}
BENCHMARK(BM_FieldStepReference)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
