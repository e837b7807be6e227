// Game: REBORN, the prestige reset. The run starts over from stage 1 with 2000 gold, no heroes, no
// improvements and no hero levels; the count of REBORNs done makes every later run stronger.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/field/Unit.h"
#include "game/locale/LanguageManager.h"
#include "game/save/CloudManager.h"
#include "game/stages/DPSManager.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/CollectionWindow.h"
#include "game/ui/ConfirmationDialog.h"
#include "game/ui/GUIController.h"
#include "game/ui/SoundManager.h"
#include "game/ui/ToastManager.h"

namespace game {

namespace {

constexpr float MAX_REBORN_TOAST_SECONDS = 2.0f;
constexpr int32_t LAST_REWARD_PAGE = 3;

}  // namespace

void Game::OpenRebornUI() {
    SoundManager::Instance->PlayUIClickSound();
    if (rebornFire) rebornFire->SetActive(false);
    if (rebornUI) rebornUI->SetActive(true);
    // The page of the REBORN about to be done; the last page stands for the fourth and every later one.
    OnRebornRewardPage(std::min(rebornCount, LAST_REWARD_PAGE));
}

void Game::OnRebornRewardPage(int32_t page) {
    for (size_t i = 0; i < rewardPages.size(); ++i) {
        if (rewardPages[i]) rewardPages[i]->SetActive(static_cast<int32_t>(i) == page);
    }
}

void Game::CloseRebornUI() {
    SoundManager::Instance->PlayUIClickSound();
    if (rebornUI) rebornUI->SetActive(false);
    if (rebornFire) rebornFire->SetActive(true);
}

void Game::RebornClicked() {
    SoundManager::Instance->PlayUIClickSound();
    ConfirmationDialog::Instance->ShowOkCancel(
        LanguageManager::Pick("환생", "REBORN"),
        LanguageManager::Pick("환생하면 되돌릴 수 없습니다. 정말로 환생하시겠습니까?",
                              "Once you are REBORN, you cannot go back. Do you really want to REBORN?"),
        [this] {
            if (rebornCount >= MAX_REBORN_COUNT) {
                ToastManager::Instance->ShowToast(
                    LanguageManager::Pick("더 이상 환생할 수 없습니다.", "Cannot REBORN anymore."),
                    MAX_REBORN_TOAST_SECONDS);
                return;
            }
            // One REBORN per fade, however often the confirmation is reached meanwhile.
            if (!rebornFade_.IsRunning()) rebornFade_ = StartRoutine(FadeAndReborn());
        });
}

engine::Routine Game::FadeAndReborn() {
    if (fadePanel) {
        fadePanel->gameObject().SetActive(true);
        fadePanel->color = engine::Color(0, 0, 0, 0);
        engine::Image* fade = fadePanel;
        engine::TweenManager::Instance().To<float>(
            &fade->gameObject(), fade, [fade] { return fade->color.a; }, [fade](float alpha) { fade->color.a = alpha; },
            1.0f, REBORN_FADE_SECONDS);
    }
    // Heroes keep attacking and timers keep running under the fade, until the reset; a kill before it
    // leaves the old run stored.
    co_await engine::WaitForSeconds{REBORN_DELAY_SECONDS};
    DoReborn();
}

void Game::DoReborn() {
    SetGold(START_GOLD);
    rebornCount += 1;
    rebornPoint += REBORN_POINT_STEP;

    for (Unit* unit : std::vector<Unit*>(UnitList)) unit->DestroyUnit();
    UnitList.clear();

    TotalImprovement = std::make_shared<Improvement>();
    TimedItemStatus = std::make_shared<game::TimedItemStatus>();
    TotalImprovement->spawnTime = Improvement::SPAWN_TIME_BASE;
    TotalImprovement->maxUnitCount = Improvement::START_MAX_UNIT_COUNT;

    ShopManager* shops = ShopManager::Instance;
    const int32_t keptHeroes = std::min(REBORN_FOUND_HEROES_PER_REBORN * rebornCount, REBORN_FOUND_HEROES_CAP);
    for (size_t i = 0; i < HeroProfiles.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        HeroProfile& hero = HeroProfiles[i];
        hero.Found = index < keptHeroes;
        hero.Level = 0;
        hero.AttackingLock = false;
        hero.CombineLock = false;
        if (ShopItem* row = shops ? shops->GetUnitItemByIndex(index) : nullptr) {
            row->SetItemType(ImprovementItemType::UnitImprovement);
            row->SetLevel(0, ShopManager::UNIT_IMPROVEMENT_MAX_LEVEL);
            row->SetPrice(ShopManager::CalculateUnitPrice(index, 0));
            row->ApplyShopItemData(!hero.Found);
        }
        if (CollectionWindow::Instance) CollectionWindow::Instance->ApplyUnitStatusByIndex(index, hero);
    }
    for (size_t i = 0; i < MonsterProfiles.size(); ++i) {
        MonsterProfiles[i].Found = false;
        if (CollectionWindow::Instance) {
            CollectionWindow::Instance->ApplyEnemyStatusByIndex(static_cast<int32_t>(i), MonsterProfiles[i]);
        }
    }
    // No waiting time is left: an item bought just before can be bought again at once.
    const UtcTime now = UtcNow();
    for (size_t i = 0; i < ItemProfiles.size(); ++i) {
        ItemProfile& item = ItemProfiles[i];
        item.Level = 0;
        item.NextActivateTime = now;
        if (ShopItem* row = shops ? shops->GetShopItemByIndex(static_cast<int32_t>(i)) : nullptr) {
            row->SetItemType(item.ItemType);
            row->SetLevel(0, item.MaxLevel);
            row->SetPrice(PricePolicy.GetPrice(item, 0));
            if (item.TimeGapToBuy > 0) row->SetNextActivateTime(item.NextActivateTime);
            row->ApplyShopItemData(false);
        }
    }

    EnemyGenerator::Instance->DestroyCurrentEnemy();
    EnemyGenerator::Instance->GenerateEnemy(0);
    if (rebornUI) rebornUI->SetActive(false);
    if (DPSManager::Instance) DPSManager::Instance->ResetDPS();
    // The only save of the new run: everything above changed memory only, so a kill before this line
    // restarts in the old run, and the store commits the whole record at once.
    CloudManager::SaveToLocal();
    if (fadePanel) fadePanel->gameObject().SetActive(false);
    GUIController::Instance->UpdateGameStatusText();
}

}  // namespace game
