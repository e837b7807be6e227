// Game: the field-wide actions. A hero number seen for the first time is announced; the reorder lines
// every hero up in a grid; the batch combine pays once in gems and combines every unlocked pair.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/field/PairMover.h"
#include "game/field/Unit.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/stages/EnemyGenerator.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/NewCollectionPanel.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToastManager.h"

namespace game {

namespace {

constexpr float REORDER_MOVE_SECONDS = 0.25f;
// A position this far past the right edge still belongs to the row, so a row reaches both edges.
constexpr float REORDER_ROW_TOLERANCE = 0.1f;
constexpr float BATCH_PAIR_SECONDS = 0.02f;
constexpr float BATCH_END_SECONDS = 1.0f;
constexpr float NOT_ENOUGH_GEMS_TOAST_SECONDS = 1.5f;
constexpr float NO_PAIR_TOAST_SECONDS = 2.0f;

void ArrangeInGrid(Game& game) {
    const int32_t count = game.CurrentUnitCount();
    if (count == 0) return;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float colStep = (game.UnitAreaRight - game.UnitAreaLeft) / static_cast<float>(columns);
    const float rowStep = (game.UnitAreaTop - game.UnitAreaBottom) / static_cast<float>(columns);
    float x = game.UnitAreaLeft;
    float y = game.UnitAreaTop - 1;

    std::vector<Unit*> ordered = game.UnitList;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Unit* a, const Unit* b) { return a->Number > b->Number; });
    for (Unit* unit : ordered) {
        // A dash, a spawn jump or an automatic combine's move ends where it is, without its completion.
        unit->StandStill();
        unit->StandingPosition = {x, y, 0};
        engine::TweenManager::Instance().Move(unit->transform(), unit->StandingPosition, REORDER_MOVE_SECONDS);
        x += colStep;
        if (x > game.UnitAreaRight + REORDER_ROW_TOLERANCE) {
            y -= rowStep;
            x = game.UnitAreaLeft;
        }
    }
}

// The batch's lists, one per hero number, of the heroes it may pair; the others are left out, so that
// the batch never pays for them.
std::vector<std::vector<Unit*>> CombineTargets(const Game& game) {
    std::vector<std::vector<Unit*>> targets(game.HeroProfiles.size());
    for (Unit* unit : game.UnitList) {
        if (PairMover::Pickable(game, *unit)) targets[static_cast<size_t>(unit->Number)].push_back(unit);
    }
    return targets;
}

bool HasPair(const std::vector<std::vector<Unit*>>& targets) {
    return std::any_of(targets.begin(), targets.end(), [](const std::vector<Unit*>& list) { return list.size() > 1; });
}

// A hero of the working set can still be paired when it is on the field as the same number and nobody
// has picked it meanwhile (a drag, the magnet).
bool StillPairable(const Game& game, const Unit& unit, int32_t number) {
    return game.IsOnField(unit) && unit.Number == number && unit.IsPickable();
}

}  // namespace

void Game::DiscoverUnit(int32_t number) {
    if (number < 0 || static_cast<size_t>(number) >= HeroProfiles.size()) return;
    HeroProfile& hero = HeroProfiles[static_cast<size_t>(number)];
    if (hero.Found) return;
    SoundManager::Instance->PlayCollectionSound();
    hero.Found = true;
    CloudManager::ReportScoreHeroRank(static_cast<int64_t>(number) + 1);
    if (NewCollectionPanel::Instance)
        NewCollectionPanel::Instance->OpenNewCollectionPanel(
            hero, LanguageManager::Pick("용사 획득!", "New Hero!"), true);
    if (ShopManager::Instance) {
        if (ShopItem* row = ShopManager::Instance->GetUnitItemByIndex(number)) row->ApplyShopItemData(false);
    }
    if (CollectionWindow::Instance) CollectionWindow::Instance->ApplyUnitStatusByIndex(number, hero);
    CloudManager::SaveToLocal();
}

void Game::Reorder() {
    ConfirmationDialog::Instance->ShowOkCancel(
        LanguageManager::Pick("용사 정렬", "Reorder Heroes"),
        LanguageManager::Pick("용사들을 격자형태로 재정렬합니다. 진행하시겠습니까?",
                              "Rearrange the heroes in a grid. Do you want to proceed?"),
        [this] { ArrangeInGrid(*this); });
}

int32_t Game::BatchCombinePrice() const {
    const int32_t stage = EnemyGenerator::Instance->CurrentEnemyNumber;
    if (stage >= 90) return 50;
    if (stage >= 70) return 40;
    if (stage >= 50) return 30;
    if (stage >= 30) return 20;
    return 10;
}

void Game::BatchCombine() {
    const std::string price = std::to_string(BatchCombinePrice());
    std::string ko = "<color=red>보석 " + price +
                     "개</color>를 사용하여 화면상의 모든 합성가능한 용사들을 합성합니다.\n<color=yellow>(잠긴 용사들은 "
                     "제외)</color>\n진행하시겠습니까?";
    std::string en = "By using <color=red>" + price +
                     " Gems,</color> All combinable heroes will be combined.\n<color=yellow>(Except Locked "
                     "Heroes)</color>\nWould you continue?";
    ConfirmationDialog::Instance->ShowYesNo(LanguageManager::Pick("일괄 합성", "Batch Combining"),
                                            LanguageManager::Instance->ChoiceKoEn(ko, en),
                                            [this] { StartRoutine(DoBatchCombine()); });
}

engine::Routine Game::DoBatchCombine() {
    if (Gem() < BatchCombinePrice()) {
        ToastManager::Instance->ShowToast(LanguageManager::Pick("<color=#ffff00>보석이 부족합니다</color>",
                                                                "<color=#ffff00>Not enough Gems</color>"),
                                          NOT_ENOUGH_GEMS_TOAST_SECONDS);
        co_return;
    }
    // This run's own working set: a batch asked for while another runs must not replace the other's.
    const std::vector<std::vector<Unit*>> combineTargets = CombineTargets(*this);
    if (!HasPair(combineTargets)) {
        ToastManager::Instance->ShowToast(
            LanguageManager::Pick("합성 가능한 용사가 없습니다. 사용을 중지합니다.",
                                  "No Combinable heroes. Item using stopped."),
            NO_PAIR_TOAST_SECONDS);
        co_return;
    }
    if (batchCombining) co_return;

    SetGem(Gem() - BatchCombinePrice());
    SoundManager::Instance->PlayCoinUseSound();
    batchCombining = true;
    for (size_t number = 0; number < combineTargets.size(); ++number) {
        const std::vector<Unit*>& list = combineTargets[number];
        for (size_t j = 0; j + 1 < list.size(); j += 2) {
            Unit& unit1 = *list[j];
            Unit& unit2 = *list[j + 1];
            const auto wanted = static_cast<int32_t>(number);
            if (StillPairable(*this, unit1, wanted) && StillPairable(*this, unit2, wanted)) {
                PairMover::MovePairTogether(unit1, unit2);
            }
            co_await engine::WaitForSeconds{BATCH_PAIR_SECONDS};
        }
    }
    co_await engine::WaitForSeconds{BATCH_END_SECONDS};
    BatchCombineComplete();
}

void Game::BatchCombineComplete() { batchCombining = false; }

}  // namespace game
