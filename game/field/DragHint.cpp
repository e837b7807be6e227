/*
 * Shows a hand gliding from one hero to another of the same type until the player has merged.
 * Start prepares the sprite and notes the merge count; LateUpdate then looks each frame for a
 * merge, a pair to point at and the hand's place on the way. Finish stores that the hint is done,
 * so later sessions skip it.
 */
#include "game/field/DragHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/store/StoreSystem.h"
#include "game/art/UnitMarkArt.h"
#include "game/core/Game.h"
#include "game/field/SpriteFactory.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"

namespace game {

namespace {

// The fingertip rests on the hero's chest.
constexpr engine::Vector3 CHEST{0, 0.55f, 0};
// Drawn half as large again as its pixels, to be seen at a glance.
constexpr float HAND_PIXELS_PER_UNIT = 66;

// A found hero numbered above those that spawning can supply must have come from a merge. Rebirths
// count up to 3, so 5 gives the same bound as 3; with none, the search starts at number 1.
bool MergedBefore(const Game& game) {
    const size_t spawned = static_cast<size_t>(std::min(game.rebornCount, 3) * UnitGenerator::SPAWN_NUMBER_PER_REBORN);
    for (size_t number = spawned + 1; number < game.HeroProfiles.size(); ++number) {
        if (game.HeroProfiles[number].Found) return true;
    }
    return false;
}

}  // namespace

bool DragHint::IsShowing() const { return hand && hand->gameObject().activeSelf(); }

void DragHint::Start() {
    if (hand) {
        hand->sprite = SpriteFactory::Get("drag-hint-hand", &UnitMarkArt::PointingHand,
                                          {0.16f, 0.97f}, HAND_PIXELS_PER_UNIT);
        hand->sortingOrder = SORTING_ORDER;
        hand->gameObject().SetActive(false);
    }
    done = engine::StoreSystem::Store().GetInt(DONE_KEY, 0) == 1;
    // Only merges beyond this count end the hint.
    mergesAtStart = UnitGenerator::Instance ? UnitGenerator::Instance->MergeCount() : 0;
}

void DragHint::Finish() {
    done = true;
    if (hand) hand->gameObject().SetActive(false);
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    store.SetInt(DONE_KEY, 1);
    store.Save();
}

// Takes the first match in list order and leaves both pointers untouched when it returns false.
bool DragHint::FindPair(const Unit*& from, const Unit*& to) const {
    const Game& game = *Game::Instance;
    for (size_t i = 0; i < game.UnitList.size(); ++i) {
        const Unit& first = *game.UnitList[i];
        const auto number = static_cast<size_t>(first.Number);
        // The last type has no next one to merge into: with 10 profiles, number 9 is skipped.
        if (!first.IsPickable() || number + 1 >= game.HeroProfiles.size() || game.HeroProfiles[number].CombineLock) continue;
        for (size_t j = i + 1; j < game.UnitList.size(); ++j) {
            const Unit& second = *game.UnitList[j];
            if (second.Number != first.Number || !second.IsPickable()) continue;
            from = &first;
            to = &second;
            return true;
        }
    }
    return false;
}

void DragHint::LateUpdate() {
    if (done || !hand || !Game::Instance) return;
    if (UnitGenerator::Instance && UnitGenerator::Instance->MergeCount() > mergesAtStart) {
        Finish();
        return;
    }
    // Read here rather than at Start: the saved game is applied when the scene starts, maybe after this.
    if (MergedBefore(*Game::Instance)) {
        // Only this session's flag is set; nothing is stored.
        done = true;
        hand->gameObject().SetActive(false);
        return;
    }
    const Unit* from = nullptr;
    const Unit* to = nullptr;
    const bool shown = !Unit::HeldHero() && FindPair(from, to);
    hand->gameObject().SetActive(shown);
    if (!shown) {
        // The next showing starts from the beginning of a glide.
        clock = 0;
        return;
    }
    clock += engine::Time::DeltaTime();
    const float cycle = GLIDE_SECONDS + REST_SECONDS;
    // During the rest t stays at 1, which makes the hand fully transparent.
    const float t = std::min(1.0f, std::fmod(clock, cycle) / GLIDE_SECONDS);
    // Smooths the start and stop: t of 0.25 gives about 0.16, and 0.5 stays 0.5.
    const float eased = t * t * (3 - 2 * t);
    const engine::Vector3 start = from->transform().position() + CHEST;
    const engine::Vector3 end = to->transform().position() + CHEST;
    hand->transform().SetPosition(start + (end - start) * eased);
    // Fades in as it sets off and out as it arrives, so the loop never jumps.
    hand->color.a = std::clamp(std::min(t, 1 - t) * 6, 0.0f, 1.0f);
}

}  // namespace game
