/*
 * Keeps the scene's money, improvements and list of heroes, and passes changes on to the HUD, the
 * sounds and the local save. Awake publishes Instance and computes the field's bounds; Start then
 * applies the stored data and refreshes the HUD. SetGold and SetGem refresh the HUD themselves, so
 * GUIController::Instance must be set before they are called.
 */
#include "game/core/Game.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/ScreenSleep.h"
#include "game/core/SaturatingMath.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/Unit.h"
#include "game/field/Utility.h"
#include "game/save/CloudManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/SoundManager.h"

namespace game {

void Game::Awake() {
    Instance = this;
    if (UnitArea) Utility::RectTransformToWorldArea(*UnitArea, UnitAreaLeft, UnitAreaTop, UnitAreaRight, UnitAreaBottom);
    SoundManager::Instance->PlayBGM();
}

void Game::Start() {
    CloudManager::PersistentData.ApplyToGame();
    GUIController::Instance->UpdateGameStatusText();
    engine::ScreenSleep::KeepAwake();
}

void Game::OnDestroy() {
    // If another Game has taken over Instance in the meantime, it stays.
    if (Instance == this) Instance = nullptr;
}

void Game::OnApplicationPause(bool /*paused*/) { CloudManager::SaveToLocal(); }

void Game::SetGold(int64_t value) {
    gold = value;
    GUIController::Instance->UpdateGameStatusText();
}

void Game::SetGem(int64_t value) {
    gem = value;
    GUIController::Instance->UpdateGameStatusText();
}

void Game::ApplyImprovement(const ItemProfile& itemAsset) {
    // Append changes the aggregate and boost times and returns the gems and gold still to be paid.
    // The payments saturate, so a huge grant stops at the 64-bit limit instead of wrapping.
    const ImprovementGrant grant = TotalImprovement->Append(itemAsset, *TimedItemStatus, ItemProfiles);
    SetGem(SaturatingMath::Add(Gem(), grant.gem));
    if (grant.gem >= 1) SoundManager::Instance->PlayCoinSound();
    SetGold(SaturatingMath::Add(Gold(), grant.gold));
    if (grant.gold >= 1) SoundManager::Instance->PlayCoinSound();
    CloudManager::SaveToLocal();
}

bool Game::IsOnField(const Unit& unit) const {
    // Compares addresses, so two heroes with the same number are told apart.
    return std::find(UnitList.begin(), UnitList.end(), &unit) != UnitList.end();
}

Unit& Game::AddUnit() {
    Unit& unit = ComponentPoolManager::Instance->UnitPool.Get(engine::Vector3::Zero(), UnitCloneParent);
    UnitList.push_back(&unit);
    return unit;
}

void Game::DeleteUnit(Unit& unit) {
    const auto listed = std::find(UnitList.begin(), UnitList.end(), &unit);
    // A unit that is not listed is still destroyed. A listed one leaves the list first, so
    // IsOnField is already false when DestroyUnit runs.
    if (listed != UnitList.end()) UnitList.erase(listed);
    unit.DestroyUnit();
    GUIController::Instance->UpdateGameStatusText();
}

}  // namespace game
