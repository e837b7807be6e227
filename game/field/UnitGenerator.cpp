/*
 * Adds heroes to the field on a fixed-step timer and turns two heroes of equal number into one
 * higher hero. Both the spawn and the merge build their hero through CreateUnit, which also
 * records its number as discovered, and then place it themselves. The magnet only picks a pair and
 * hands it to PairMover, so CombineUnits checks the pair again once it is called. Each finished
 * spawn or merge is saved locally.
 */
#include "game/field/UnitGenerator.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/field/FieldEffects.h"
#include "game/field/PairMover.h"
#include "game/field/Unit.h"
#include "game/field/UnitLook.h"
#include "game/field/Utility.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

constexpr int32_t SPAWN_REBORN_CAP = 3;
constexpr float DOUBLE_UP_DRAW_MAX = 100.0f;

// The flag is read from the store on each call; a missing store or key counts as not paused.
bool SpawnPaused() {
    return engine::StoreSystem::HasStore() && engine::StoreSystem::Store().GetInt(UnitGenerator::PAUSE_SPAWN_KEY, 0) != 0;
}

}  // namespace

void UnitGenerator::Awake() {
    Instance = this;
    if (ProgressImage) ProgressImage->SetFillAmount(1);
    // The bounds are worked out once here, so a later change of camera or layout does not move the
    // landing area.
    if (UnitGenerationArea) {
        Utility::RectTransformToWorldArea(*UnitGenerationArea, unitAreaLeft, unitAreaTop, unitAreaRight, unitAreaBottom);
    }
}

void UnitGenerator::OnDestroy() {
    // A newer generator may already have taken Instance, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void UnitGenerator::FixedUpdate() {
    const Game& game = *Game::Instance;
    const Improvement& improvement = *game.TotalImprovement;
    // A full field returns before the clock advances, so the progress so far is kept and the bar
    // stands still until there is room.
    if (game.CurrentUnitCount() >= improvement.maxUnitCount) return;
    remainGenerateTime += engine::Time::FixedDeltaTime();
    if (remainGenerateTime >= improvement.spawnTime) {
        if (!SpawnPaused()) GenerateUnit();
        // The clock restarts even when the spawn was paused, so paused spawns do not pile up. Any
        // overshoot past spawnTime is dropped.
        remainGenerateTime = 0;
    }
    // The bar drains: with a spawnTime of 4 and 1 second counted it shows 0.75.
    if (ProgressImage) ProgressImage->SetFillAmount(1 - remainGenerateTime / improvement.spawnTime);
}

void UnitGenerator::GenerateUnit() {
    Game& game = *Game::Instance;
    if (game.CurrentUnitCount() >= game.TotalImprovement->maxUnitCount) return;
    SoundManager::Instance->PlaySpawnSound();
    // The result is both the index of the spawned profile and the number of profiles below it. Two
    // reborns give 8, so profiles 0 to 7 are marked found and profile 8 is spawned; five reborns
    // are capped at three and give 12. HeroProfiles must reach past that index.
    const int first = std::min(game.rebornCount, SPAWN_REBORN_CAP) * SPAWN_NUMBER_PER_REBORN;
    for (int i = 0; i < first; ++i) game.HeroProfiles[static_cast<size_t>(i)].Found = true;

    Unit& unit = CreateUnit(game.HeroProfiles[static_cast<size_t>(first)]);
    unit.transform().SetPosition(game.UnitGenerationLocation->position());
    const float x = engine::Random::Range(unitAreaLeft, unitAreaRight);
    const float y = engine::Random::Range(unitAreaBottom, unitAreaTop);
    unit.StandingPosition = {x, y, 0};
    // A copy, so the landing effect needs nothing from the unit, which may have moved or left the
    // field by then.
    const engine::Vector3 landing = unit.StandingPosition;
    engine::TweenManager::Instance()
        .Jump(unit.transform(), landing, SPAWN_JUMP_HEIGHT, 1, SPAWN_JUMP_SECONDS)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, landing] {
            if (Game::Instance->rebornCount > 0) ShowPositionEffect(landing);
        });
    CloudManager::SaveToLocal();
    GUIController::Instance->UpdateGameStatusText();
}

Unit& UnitGenerator::CreateUnit(const HeroProfile& hero) {
    Unit& unit = Game::Instance->AddUnit();
    unit.AssignHeroProfile(hero);
    Game::Instance->DiscoverUnit(unit.Number);
    return unit;
}

void UnitGenerator::CombineUnits(Unit& unit1, Unit& unit2) {
    Game& game = *Game::Instance;
    // Two automatic combines can pick the same hero within one move; a hero that is already gone (or
    // given back and handed out again as another hero) must not be combined, deleted or pooled twice.
    if (&unit1 == &unit2 || !game.IsOnField(unit1) || !game.IsOnField(unit2) || unit1.Number != unit2.Number) {
        engine::Log::Info("Combine skipped: its heroes are no longer a pair on the field");
        return;
    }
    const int highest = static_cast<int>(game.HeroProfiles.size()) - 1;
    const int number = unit1.Number;
    // The highest number has nothing above it, so such a pair stays on the field unchanged.
    if (number >= highest) return;

    int next = number + 1;
    // A rate of 30 means a chance of about 30%. The clamp keeps the index valid: with 10 profiles,
    // two heroes of number 8 give 9, not 10.
    if (engine::Random::Range(0.0f, DOUBLE_UP_DRAW_MAX) <= game.TotalImprovement->fastImprovementRate) {
        next = std::min(number + 2, highest);
        SoundManager::Instance->PlayFastImprovementSound();
        GUIController::Instance->AddMovingUpText(LanguageManager::Instance->ChoiceKoEn("급속성장!!", "Double Up!!"),
                                                 unit1.transform().position(), "#ffff00");
    } else {
        SoundManager::Instance->PlayCombineSound(next);
    }
    // The positions must be read before the pair is deleted below.
    const engine::Vector3 middle = (unit1.transform().position() + unit2.transform().position()) * 0.5f;
    Unit& combined = CreateUnit(game.HeroProfiles[static_cast<size_t>(next)]);
    combined.StandingPosition = middle;
    combined.transform().SetPosition(middle);
    ++mergeCount;
    if (combined.m_look) combined.m_look->PlayMergePop();
    FieldEffects::MergeParticle(next).Instantiate(gameObject().scene(), middle + MERGE_EFFECT_RISE, nullptr);
    game.DeleteUnit(unit1);
    game.DeleteUnit(unit2);
    CloudManager::SaveToLocal();
}

void UnitGenerator::MagneticUnits() {
    const Game& game = *Game::Instance;
    std::vector<Unit*> sorted;
    for (Unit* hero : game.UnitList) {
        if (PairMover::Pickable(game, *hero)) sorted.push_back(hero);
    }
    // Sorting makes equal numbers neighbours, so the first equal neighbours are the lowest pair:
    // 3, 1, 3, 1 becomes 1, 1, 3, 3 and the two 1s are taken. The stable sort keeps the UnitList
    // order among equals.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Unit* a, const Unit* b) { return a->Number < b->Number; });
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        if (sorted[i]->Number == sorted[i + 1]->Number) {
            PairMover::MovePairTogether(*sorted[i], *sorted[i + 1]);
            return;
        }
    }
}

void UnitGenerator::ShowPositionEffect(engine::Vector3 position) {
    if (positionEffect) positionEffect.Instantiate(gameObject().scene(), position, nullptr);
}

}  // namespace game
