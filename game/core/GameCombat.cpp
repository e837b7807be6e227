// Game: how a strike becomes damage and gold, and how a kill moves to the next stage.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/art/MonsterLook.h"
#include "game/core/Game.h"
#include "game/core/SaturatingMath.h"
#include "game/field/ObjectPoolManager.h"
#include "game/field/Unit.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/stages/BossKillEffect.h"
#include "game/stages/DPSManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/GUIController.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToastManager.h"

namespace game {

namespace {

constexpr float HIT_GOLD_SHARE = 0.25f;
constexpr float HIT_EFFECT_SECONDS = 2.0f;
constexpr engine::Vector3 HIT_EFFECT_OFFSET{0, 0.8f, 0};
constexpr engine::Vector3 DEAD_EFFECT_OFFSET{0, 1, 0};
constexpr int DEAD_EFFECT_SORTING_ORDER = 5;
constexpr float INTRODUCE_TOAST_SECONDS = 2.0f;
// REBORNs that raise RebornFactor. Each one beyond these adds 10 percent to damage in StrikeDamage
// and 20 percent to gold in GoldWithRates.
constexpr int32_t REBORN_FACTOR_CAP = 3;

// Toward zero; beyond the 64-bit range the nearest end (a plain cast would be undefined there).
int64_t Trunc(double value) {
    // NaN fails both range tests below, so it has to be caught before the cast.
    if (std::isnan(value)) return 0;
    // As a double this literal rounds up to 2 to the power 63, the first value that no longer
    // fits, hence >= and not >.
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// amount plus the given percentage of it, in double precision.
int64_t AddPercent(int64_t amount, float percent) {
    // The added part is truncated before the sum: 50 percent on 15 is 7.5, which adds 7 and gives
    // 22.
    return SaturatingMath::Add(amount, Trunc(static_cast<double>(percent) / 100.0 * static_cast<double>(amount)));
}

}  // namespace

float Game::AttackTimeWithUnitLevel(int32_t level, float attackTime) {
    // An attack time of 1.2 at level 100 becomes about 0.95 seconds. From about level 440 on the
    // floor of 0.1 holds and further levels no longer speed this hero up.
    const float time = attackTime + static_cast<float>(level) * ATTACK_TIME_PER_LEVEL;
    return time < MIN_ATTACK_TIME ? MIN_ATTACK_TIME : time;
}

int64_t Game::AttackPowerWithUnitLevel(int32_t level, int64_t attackPower) {
    // The result is the catalog power times level plus one: 10 at level 4 gives 10 + 40 = 50. Both
    // steps saturate.
    return SaturatingMath::Add(attackPower, SaturatingMath::Multiply(level, attackPower));
}

int64_t Game::RebornFactor(int32_t rebornCount) {
    return 3 * static_cast<int64_t>(std::min(rebornCount, REBORN_FACTOR_CAP)) + 1;
}

// The bonuses compound in this order. Power 10 at level 4 is 50; attackPower 50 makes it 75,
// attackPowerMultiple 100 makes it 150, and with five REBORNs the factor 10 gives 1500 and the two
// beyond the cap add 300, for 1800. Since each step truncates, changing the order can change the
// result.
int64_t Game::StrikeDamage(int64_t attackPower, int32_t level, const Improvement& improvement, int32_t rebornCount) {
    int64_t damage = AttackPowerWithUnitLevel(level, attackPower);
    damage = AddPercent(damage, improvement.attackPower);
    damage = AddPercent(damage, improvement.attackPowerMultiple);
    damage = SaturatingMath::Multiply(damage, RebornFactor(rebornCount));
    if (rebornCount > REBORN_FACTOR_CAP) {
        damage = SaturatingMath::Add(damage, Trunc(static_cast<double>(rebornCount - REBORN_FACTOR_CAP) * 0.1 *
                                       static_cast<double>(damage)));
    }
    return damage;
}

int64_t Game::CriticalDamage(int64_t damage, const Improvement& improvement) {
    // The base of 20 percent applies even without any improvement. Damage 1000 with criticalDamage
    // 30 gains 50 percent and becomes 1500. The product is a float, so the extra on very large
    // damage is exact to about seven digits.
    const float extra = (CRITICAL_DAMAGE_BASE + improvement.criticalDamage) * static_cast<float>(damage);
    return SaturatingMath::Add(damage, Trunc(static_cast<double>(extra) / 100.0));
}

// Follows the same steps as StrikeDamage with the gold rates. An amount of 100 with moreGoldRate
// 50 and goldMultiple 100 becomes 150, then 300; four REBORNs multiply it by 10 to 3000 and add 20
// percent, for 3600.
int64_t Game::GoldWithRates(int64_t amount, const Improvement& improvement, int32_t rebornCount) {
    int64_t gain = AddPercent(amount, improvement.moreGoldRate);
    gain = AddPercent(gain, improvement.goldMultiple);
    gain = SaturatingMath::Multiply(gain, RebornFactor(rebornCount));
    if (rebornCount > REBORN_FACTOR_CAP) {
        gain = SaturatingMath::Add(gain, Trunc(static_cast<double>(rebornCount - REBORN_FACTOR_CAP) * 0.2 *
                                   static_cast<double>(gain)));
    }
    return gain;
}

int64_t Game::HitGold(int64_t attackPower) {
    // Rounding up means that a positive attack power pays at least 1: power 1 gives 0.25 and pays
    // 1, power 10 gives 2.5 and pays 3.
    const float gold = std::ceil(static_cast<float>(attackPower) * HIT_GOLD_SHARE);
    // The hit's gold is a 32-bit amount; outside that range the nearest end, not an undefined cast.
    if (!(gold > static_cast<float>(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
    // The largest 32-bit value, 2147483647, has no exact float, so the test uses the next power of
    // two; floats below it can be cast.
    if (gold >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(gold);
}

// The unit's Number must be a valid index into HeroProfiles, which holds when it comes from the
// catalog, where number and position agree. The level is read from the hero's record, so heroes of
// the same number share it.
void Game::ApplyAttack(Unit& unit) {
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    // Without a current monster the strike has no effect at all: no damage, no gold and no hit
    // effect.
    if (!enemies.CurrentEnemy) return;
    const HeroProfile& hero = HeroProfiles[static_cast<size_t>(unit.Number)];
    int64_t damage = StrikeDamage(unit.AttackPower, hero.Level, *TotalImprovement, rebornCount);
    // criticalRate is a percentage: at 25 about a quarter of the strikes are critical.
    const bool critical = engine::Random::Range(0.0f, 100.0f) <= TotalImprovement->criticalRate;
    if (critical) damage = CriticalDamage(damage, *TotalImprovement);
    if (DPSManager::Instance) DPSManager::Instance->AddDPSDamage(static_cast<float>(damage));
    // May kill the monster; the next one is then current.
    enemies.CurrentEnemy->ReduceHealth(damage);
    GUIController::Instance->AddDamageText(damage, unit.transform().position(),
                                           critical ? "#ff0000" : "#ffffff");
    // Paid from the unit's plain attack power, so neither level nor a critical hit raises it;
    // IncreaseGold then applies the rates.
    IncreaseGold(HitGold(unit.AttackPower));
    // Looks up the current monster again, so after a killing strike the effect appears on the next
    // monster if there is one.
    PlayHitEffect();
}

// Runs on each strike through ApplyAttack, so each hit also refreshes the HUD and stores the game.
void Game::IncreaseGold(int64_t amount) {
    SetGold(SaturatingMath::Add(Gold(), GoldWithRates(amount, *TotalImprovement, rebornCount)));
    CloudManager::SaveToLocal();
}

void Game::EnemyDead() {
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    // Reported while CurrentEnemyNumber still belongs to the killed monster. Two REBORNs and
    // number 4 give 2 * 100 + 4 + 1 = 205.
    CloudManager::ReportScoreBossRank(static_cast<int64_t>(rebornCount) * 100 + enemies.CurrentEnemyNumber + 1);
    // Must come before DestroyCurrentEnemy, since the effect takes its position from the dying
    // monster.
    if (enemies.CurrentEnemy && BossKillEffect::Instance && MonsterLook::IsBossStage(enemies.CurrentEnemyNumber)) {
        BossKillEffect::Instance->Play(enemies.CurrentEnemy->transform().position());
    }
    enemies.DestroyCurrentEnemy();
    // Relies on CurrentEnemyNumber still holding the killed monster's number after the destroy.
    enemies.GenerateEnemy(enemies.CurrentEnemyNumber + 1);
    SoundManager::Instance->PlayDeadSound();
    ShowDeadParticle();
    // Stored last, when the next monster has already been generated.
    CloudManager::SaveToLocal();
}

void Game::ShowEnemyIntroduce(int32_t stage, const std::string& name) {
    const std::string number = std::to_string(stage);
    // Both texts are built in full and ChoiceKoEn picks between them, so a change to the layout
    // has to be made in both.
    const std::string ko = "<color=#ff0000>" + number + "단계 보스</color>\n<i><size=16>" + name + "</size></i> 등장!!";
    const std::string en = "<color=#ff0000>Stage " + number + "</color>\n<i><size=16>" + name + "</size></i> Coming!!";
    ToastManager::Instance->ShowToast(LanguageManager::Instance->ChoiceKoEn(ko, en), INTRODUCE_TOAST_SECONDS);
}

void Game::PlayHitEffect() {
    const Enemy* enemy = EnemyGenerator::Instance->CurrentEnemy;
    auto& pools = ObjectPoolManager::Instance->HitParticlePools;
    // An empty pool list must be caught before the random index is drawn, because there would be
    // no element to pick.
    if (!enemy || pools.empty()) return;
    ObjectPool& pool = *pools[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pools.size())))];
    engine::GameObject& effect = pool.Get(enemy->transform().position() + HIT_EFFECT_OFFSET, nullptr);
    if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) particles->Play();
    // The return is arranged right away with a delay, so the effect can play out and nothing here
    // has to keep track of it.
    pool.Return(effect, HIT_EFFECT_SECONDS);
}

void Game::ShowDeadParticle() {
    if (!deadParticle) return;
    // Placed at the fixed EnemyLocation and not at a monster: when EnemyDead calls this, the
    // killed one is gone and the next may already stand there.
    engine::GameObject& effect =
        deadParticle.Instantiate(gameObject().scene(), EnemyLocation->position() + DEAD_EFFECT_OFFSET, nullptr);
    if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) particles->sortingOrder = DEAD_EFFECT_SORTING_ORDER;
}

}  // namespace game
