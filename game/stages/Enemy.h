#pragma once
// The monster on the field: it takes the heroes' damage, jitters when hit, and
// at zero health makes the game move on to the next stage. The last monster of
// the catalog never dies; its health is refilled a hundredfold instead.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Breathing;
struct MonsterProfile;

class Enemy : public engine::Component {
public:
    static constexpr float HIT_NOISE = 0.2f;
    static constexpr int64_t LAST_MONSTER_REFILL = 100;

    // Set in the monster template.
    engine::SpriteRenderer* m_spriteRenderer = nullptr;

    // Health at full strength: the health bar's denominator.
    int64_t MaxHealth = 0;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int64_t Health() const { return m_health; }
    void SetHealth(int64_t health) { m_health = health; }

    void AssignMonsterProfile(const MonsterProfile& monster);
    void ReduceHealth(int64_t amount);
    // Stops its animations and removes its object.
    void DestroyEnemy();

protected:
    void Awake() override;

private:
    std::string m_name;
    int64_t m_health = 0;
    Breathing* breathing = nullptr;
    bool destroyed_ = false;
};

}  // namespace game
