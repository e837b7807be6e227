#pragma once
// The main scene's central state: money, the REBORN state, the three catalogs,
// the improvement aggregate and the boost times, the heroes on the field and
// the field's world bounds; and the combat and reward rules that act on them.
// Every other manager reaches it through Game::Instance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/economy/HeroProfile.h"
#include "game/economy/Improvement.h"
#include "game/economy/ItemProfile.h"
#include "game/economy/MonsterProfile.h"
#include "game/economy/PricePolicy.h"
#include "game/economy/TimedItemStatus.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class Unit;

class Game : public engine::Component {
public:
    static constexpr float CRITICAL_DAMAGE_BASE = 20.0f;
    static constexpr float MIN_ATTACK_TIME = 0.1f;
    static constexpr int32_t MAX_REBORN_COUNT = 100;
    // Each hero level shortens the attack interval by this many seconds.
    static constexpr float ATTACK_TIME_PER_LEVEL = -0.0025f;

    static inline Game* Instance = nullptr;

    int32_t rebornCount = 0;
    int64_t rebornPoint = 0;

    // Set in the scene.
    engine::Transform* UnitCloneParent = nullptr;
    engine::Transform* UnitGenerationLocation = nullptr;
    engine::Transform* EnemyLocation = nullptr;
    engine::RectTransform* UnitArea = nullptr;
    engine::Prefab deadParticle;
    engine::Button* CloudSaveButton = nullptr;
    // The REBORN screen, the decoration shown while it is closed, its reward pages (at least four: the
    // first three REBORNs, then every later one) and the full-screen picture it fades to black with.
    engine::GameObject* rebornUI = nullptr;
    engine::GameObject* rebornFire = nullptr;
    std::vector<engine::GameObject*> rewardPages;
    engine::Image* fadePanel = nullptr;

    // Authored data, set when the scene is built; the run-time fields of the records change in play.
    std::vector<HeroProfile> HeroProfiles;
    std::vector<MonsterProfile> MonsterProfiles;
    std::vector<ItemProfile> ItemProfiles;
    game::PricePolicy PricePolicy;

    // Shared with the save record.
    std::shared_ptr<Improvement> TotalImprovement = std::make_shared<Improvement>();
    std::shared_ptr<game::TimedItemStatus> TimedItemStatus = std::make_shared<game::TimedItemStatus>();

    // World bounds of UnitArea, computed when the object is created.
    float UnitAreaLeft = 0, UnitAreaTop = 0, UnitAreaRight = 0, UnitAreaBottom = 0;

    // The heroes on the field, in the order they were added.
    std::vector<Unit*> UnitList;

    int64_t Gold() const { return gold; }
    // Stores the value (unchecked: callers check affordability) and refreshes the HUD.
    void SetGold(int64_t value);
    int64_t Gem() const { return gem; }
    void SetGem(int64_t value);

    int32_t CurrentUnitCount() const { return static_cast<int32_t>(UnitList.size()); }
    bool IsOnField(const Unit& unit) const;
    // A pooled unit at the origin under UnitCloneParent, listed; no population check, no HUD refresh.
    Unit& AddUnit();
    // Unlists the unit, gives it back to the pool and refreshes the HUD.
    void DeleteUnit(Unit& unit);

    // A hero's strike on the current monster: damage, the hit's gold, the damage number and the hit effect.
    void ApplyAttack(Unit& unit);
    // Pays gold with the gold rates and the REBORN factor applied.
    void IncreaseGold(int64_t amount);
    // A bought item: folds it into the aggregate, pays the gems and gold it grants (a coin sound for
    // each) and stores the game. The item's level and its shop row are the purchase's to change.
    void ApplyImprovement(const ItemProfile& itemAsset);
    // The current monster was killed: on to the next stage.
    void EnemyDead();
    // Toasts the first appearance of a monster; stage is 1-based.
    void ShowEnemyIntroduce(int32_t stage, const std::string& name);

    // Discovery, reorder and batch combine (GameDiscovery.cpp).
    bool batchCombining = false;
    // Announces a hero number seen for the first time: sound, panel, book card, rank report, save.
    void DiscoverUnit(int32_t number);
    // Asks, then lines every hero up in a grid, highest number first.
    void Reorder();
    // Gems a batch combine costs at the current stage.
    int32_t BatchCombinePrice() const;
    // Asks, then starts DoBatchCombine.
    void BatchCombine();
    // Pays once and combines every unlocked pair on the field, one pair every 0.02 seconds.
    engine::Routine DoBatchCombine();
    void BatchCombineComplete();

    // REBORN (GameReborn.cpp). Bound to buttons of the scene.
    static constexpr float REBORN_FADE_SECONDS = 2.0f;
    static constexpr float REBORN_DELAY_SECONDS = 2.1f;
    static constexpr int64_t START_GOLD = 2000;
    static constexpr int64_t REBORN_POINT_STEP = 200;
    // Heroes found again after a REBORN: this many per REBORN done, at most REBORN_FOUND_HEROES_CAP.
    static constexpr int32_t REBORN_FOUND_HEROES_PER_REBORN = 4;
    static constexpr int32_t REBORN_FOUND_HEROES_CAP = 12;
    void OpenRebornUI();
    // Shows reward page `page` only.
    void OnRebornRewardPage(int32_t page);
    void CloseRebornUI();
    // Asks, then fades to black and REBORNs.
    void RebornClicked();

    // Bound to buttons of the scene (defined with the cloud storage, game/save/GameCloudCommands.cpp).
    // Signs in, asks, and saves the game to the player's cloud slot.
    void SaveGameToCloud();
    void ShowLeaderboards();
    void ShowAchievements();

    static float AttackTimeWithUnitLevel(int32_t level, float attackTime);
    static int64_t AttackPowerWithUnitLevel(int32_t level, int64_t attackPower);

    // The damage of a strike before the critical roll: level, attack bonuses and the REBORN factor.
    static int64_t StrikeDamage(int64_t attackPower, int32_t level, const Improvement& improvement,
                                int32_t rebornCount);
    // A strike's damage made critical.
    static int64_t CriticalDamage(int64_t damage, const Improvement& improvement);
    // Gold after the gold rates and the REBORN factor.
    static int64_t GoldWithRates(int64_t amount, const Improvement& improvement, int32_t rebornCount);
    // The gold of one hit of a hero with this catalog attack power.
    static int64_t HitGold(int64_t attackPower);
    // 1, 4, 7, then 10 from three REBORNs on.
    static int64_t RebornFactor(int32_t rebornCount);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Paused or resumed: the whole state is stored.
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine FadeAndReborn();
    // The new run, stored in one save.
    void DoReborn();
    void PlayHitEffect();
    void ShowDeadParticle();

    int64_t gold = 0;
    int64_t gem = 0;
    engine::RoutineHandle rebornFade_;
};

}  // namespace game
