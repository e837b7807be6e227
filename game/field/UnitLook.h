#pragma once
// How a hero on the field shows what happens to it: its number plate and lock
// badges drawn above every hero, the lift of a held hero (larger, with a
// shadow), the glow of the heroes a held one can merge with, the flash and pop
// of a hero just made by a merge, and the wobble of a drop that merged nothing.
// Animated by its own clocks rather than tweens, so stopping a hero's
// movements never leaves it tilted or swollen.
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Unit;

class UnitLook : public engine::Component {
public:
    static constexpr float HELD_SCALE = 1.15f;
    static constexpr float LIFT_SECONDS = 0.08f;
    static constexpr float POP_SECONDS = 0.35f;
    static constexpr float POP_GROWTH = 0.35f;
    static constexpr float MISS_SECONDS = 0.4f;
    static constexpr float MISS_DEGREES = 14;
    // Plates and badges above every hero, the held one's included.
    static constexpr int MARK_SORTING_ORDER = 3000;

    // Set in the unit template.
    Unit* unit = nullptr;
    engine::SpriteRenderer* plate = nullptr;
    engine::SpriteRenderer* shadow = nullptr;
    engine::SpriteRenderer* glow = nullptr;
    engine::SpriteRenderer* flash = nullptr;
    engine::SpriteRenderer* combineLockBadge = nullptr;
    engine::SpriteRenderer* attackLockBadge = nullptr;

    // The plate of this number, laid over the picture's own small one.
    void ShowNumber(int number);
    void PlayMergePop();
    void PlayMiss();
    bool IsGlowing() const;
    bool IsShowingMiss() const { return missLeft > 0; }
    // Puts the marks around the hero's own drawing order.
    void Arrange(int heroOrder);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    // A hero the held one could merge with, if dropped on it now.
    bool IsPartnerOfHeldHero() const;

    float lift = 1;     // eased toward HELD_SCALE while held
    float popLeft = 0;  // seconds of the merge pop still to play
    float missLeft = 0;
    float glowClock = 0;
};

}  // namespace game
