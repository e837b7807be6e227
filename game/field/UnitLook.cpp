/*
 * Animates a hero and its marks from a few clocks. PlayMergePop and PlayMiss only load a
 * countdown; LateUpdate runs the countdowns and rewrites scale, rotation and mark visibility from
 * them each frame, so lift and pop multiply without building up over time. OnEnable clears the
 * lift and both countdowns, so a reused hero starts at rest.
 */
#include "game/field/UnitLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/art/HeroArt.h"
#include "game/art/UnitMarkArt.h"
#include "game/core/Game.h"
#include "game/field/SpriteFactory.h"
#include "game/field/Unit.h"

namespace game {

namespace {

constexpr float SCREEN_PIXELS_PER_UNIT = 100;
constexpr float GLOW_PULSE_PER_SECOND = 5;
constexpr float MISS_SWINGS_PER_SECOND = 9;

void Show(engine::SpriteRenderer* renderer, bool shown) {
    if (renderer) renderer->gameObject().SetActive(shown);
}

void Order(engine::SpriteRenderer* renderer, int order) {
    if (renderer) renderer->sortingOrder = order;
}

}  // namespace

void UnitLook::ShowNumber(int number) {
    if (!plate) return;
    // Numbers count from 0 but plates from 1, so number 0 shows "1". The digits are part of the
    // sprite key, which keeps the plates of different numbers apart.
    const std::string digits = std::to_string(number + 1);
    plate->sprite = SpriteFactory::Get("unit-plate-" + digits, [digits] { return UnitMarkArt::Plate(digits); },
                                       {1, 0.5f}, SCREEN_PIXELS_PER_UNIT);
    // The picture's plate sits at its lower right, a few pixels above the feet.
    const float pixels = HeroArt::PixelsPerUnit(number);
    // With the pivot at {1, 0.5} this point is the middle of the plate's right edge, 0.04 units
    // beyond half the picture's width. Dividing by pixels turns picture pixels into world units.
    plate->transform().SetLocalPosition({float(HeroArt::WIDTH) / 2 / pixels + 0.04f, 2.5f / pixels, 0});
}

void UnitLook::PlayMergePop() { popLeft = POP_SECONDS; }

void UnitLook::PlayMiss() { missLeft = MISS_SECONDS; }

bool UnitLook::IsGlowing() const { return glow && glow->gameObject().activeSelf(); }

void UnitLook::Awake() {
    const auto mark = [](engine::SpriteRenderer* renderer, const char* key, engine::PixelCanvas (*draw)(),
                         engine::Vector2 pivot) {
        if (renderer) renderer->sprite = SpriteFactory::Get(key, draw, pivot, SCREEN_PIXELS_PER_UNIT);
    };
    mark(shadow, "unit-shadow", &UnitMarkArt::Shadow, {0.5f, 0.5f});
    mark(glow, "unit-glow", &UnitMarkArt::Glow, {0.5f, 0.3f});
    // The flash shares the glow's key and picture; the two differ in drawing order and in how
    // LateUpdate sets their alpha.
    mark(flash, "unit-glow", &UnitMarkArt::Glow, {0.5f, 0.3f});
    mark(combineLockBadge, "unit-combine-lock", &UnitMarkArt::CombineLockBadge, {0.5f, 0.5f});
    mark(attackLockBadge, "unit-attack-lock", &UnitMarkArt::AttackLockBadge, {0.5f, 0.5f});
}

void UnitLook::OnEnable() {
    lift = 1;
    popLeft = 0;
    missLeft = 0;
    Show(shadow, false);
    Show(glow, false);
    Show(flash, false);
}

bool UnitLook::IsPartnerOfHeldHero() const {
    const Unit* held = Unit::HeldHero();
    if (!held || held == unit || !unit || !unit->IsPickable() || unit->Number != held->Number) return false;
    const Game* game = Game::Instance;
    if (!game || game->HeroProfiles.empty()) return false;
    const auto number = static_cast<size_t>(unit->Number);
    // The last profile has no next number to merge into, so with 10 profiles number 9 does not
    // glow. A number with CombineLock set does not glow either.
    return number + 1 < game->HeroProfiles.size() && !game->HeroProfiles[number].CombineLock;
}

void UnitLook::LateUpdate() {
    if (!unit) return;
    const float dt = engine::Time::DeltaTime();
    const bool held = unit->State() == UnitState::Dragging;
    // The full lift takes LIFT_SECONDS: 0.15 over 0.08 seconds is about 0.03 per frame at 60
    // frames a second. The clamps below stop it at 1 and HELD_SCALE.
    const float liftStep = (HELD_SCALE - 1) * dt / LIFT_SECONDS;
    lift = held ? std::min(HELD_SCALE, lift + liftStep) : std::max(1.0f, lift - liftStep);
    Show(shadow, held);

    float pop = 1;
    if (popLeft > 0) {
        popLeft = std::max(0.0f, popLeft - dt);
        const float done = 1 - popLeft / POP_SECONDS;
        // Half a sine wave, so the size is normal at both ends and peaks at 1.35 halfway, while
        // the flash fades evenly from opaque to clear.
        pop += POP_GROWTH * std::sin(std::numbers::pi_v<float> * done);
        if (flash) flash->color.a = 1 - done;
    }
    Show(flash, popLeft > 0);
    transform().SetLocalScale({lift * pop, lift * pop, 1});

    float tilt = 0;
    if (missLeft > 0) {
        missLeft = std::max(0.0f, missLeft - dt);
        const float fade = missLeft / MISS_SECONDS;
        // The swing narrows as time runs out: with 0.2 of the 0.4 seconds left, fade is 0.5 and
        // the tilt stays within 7 degrees. At the end fade is 0, so the hero stops upright.
        tilt = MISS_DEGREES * fade * std::sin(2 * std::numbers::pi_v<float> * MISS_SWINGS_PER_SECOND * (MISS_SECONDS - missLeft));
    }
    transform().SetLocalRotationZ(tilt);

    const bool glowing = IsPartnerOfHeldHero();
    Show(glow, glowing);
    glowClock = glowing ? glowClock + dt : 0;
    // The alpha moves between 0.6 and 1. The clock is zeroed while not glowing, so each glow
    // begins near 0.8.
    if (glow && glowing) glow->color.a = 0.8f + 0.2f * std::sin(GLOW_PULSE_PER_SECOND * glowClock);

    if (const Game* game = Game::Instance; game && static_cast<size_t>(unit->Number) < game->HeroProfiles.size()) {
        // The locks belong to the profile, not the unit, so heroes of one number show the same
        // badges.
        const HeroProfile& hero = game->HeroProfiles[static_cast<size_t>(unit->Number)];
        Show(combineLockBadge, hero.CombineLock);
        Show(attackLockBadge, hero.AttackingLock);
    }
}

void UnitLook::Arrange(int heroOrder) {
    // For a hero order of 10 the shadow gets 8, the glow 9, the flash 11, and the plate and badges
    // 3010.
    Order(shadow, heroOrder - 2);
    Order(glow, heroOrder - 1);
    Order(flash, heroOrder + 1);
    Order(plate, MARK_SORTING_ORDER + heroOrder);
    Order(combineLockBadge, MARK_SORTING_ORDER + heroOrder);
    Order(attackLockBadge, MARK_SORTING_ORDER + heroOrder);
}

}  // namespace game
