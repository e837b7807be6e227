/*
 * Turns a catalog entry into the live monster and applies damage to it. Assigning a profile sets
 * the picture, the name and both health figures. Each hit then lowers the health, and at zero
 * either the last monster is refilled or Game::EnemyDead takes over. A flag set on destruction
 * tells a hit still in progress to leave the object alone.
 */
#include "game/stages/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/art/ArtLibrary.h"
#include "game/core/Game.h"
#include "game/core/SaturatingMath.h"
#include "game/field/Utility.h"
#include "game/locale/LanguageManager.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/Breathing.h"

namespace game {

namespace {

constexpr int32_t FIRST_SCALED_REBORN = 4;
// The multiplier starts at 2: four reborns give 4 - 2 = 2 times the catalog's health and five give
// 3 times, while three or fewer leave it unscaled.
constexpr int32_t REBORN_HEALTH_OFFSET = 2;

}  // namespace

void Enemy::Awake() { breathing = gameObject().GetComponent<Breathing>(); }

void Enemy::AssignMonsterProfile(const MonsterProfile& monster) {
    if (m_spriteRenderer) m_spriteRenderer->sprite = ArtLibrary::MonsterSprite(monster.Number);
    ArtLibrary::ForgetUnusedMonsters();  // the stage before's, unless the book shows it
    SetName(LanguageManager::Instance->Get(monster.Name));
    int64_t health = monster.Health;
    const int32_t reborns = Game::Instance->rebornCount;
    if (reborns >= FIRST_SCALED_REBORN) {
        health = SaturatingMath::Multiply(health, reborns - REBORN_HEALTH_OFFSET);
    }
    SetHealth(health);
    MaxHealth = health;
}

void Enemy::ReduceHealth(int64_t amount) {
    SetHealth(SaturatingMath::Subtract(Health(), amount));
    if (Health() <= 0) {
        const Game& game = *Game::Instance;
        const int32_t last = static_cast<int32_t>(game.MonsterProfiles.size()) - 1;
        if (EnemyGenerator::Instance->CurrentEnemyNumber == last) {
            SetHealth(SaturatingMath::Multiply(game.MonsterProfiles.back().Health, LAST_MONSTER_REFILL));
        } else {
            Game::Instance->EnemyDead();
        }
    }
    // EnemyDead can lead to DestroyEnemy on this very monster, and the hit must not move it
    // afterwards. The noise is taken around the fixed standing point, not the present position, so
    // repeated hits never make the monster drift.
    if (destroyed_) return;
    transform().SetPosition(Utility::Vector3Noised(Game::Instance->EnemyLocation->position(), HIT_NOISE));
}

void Enemy::DestroyEnemy() {
    destroyed_ = true;
    // Tweens and breathing are stopped first, while the object they work on is still there.
    engine::TweenManager::Instance().KillAll(gameObject());
    if (breathing) breathing->StopBreathing();
    gameObject().Destroy();
}

}  // namespace game
