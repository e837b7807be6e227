/*
 * Moves a game's state between the live objects, the record and its JSON text. Saving copies the
 * live game into the record and hands it to the writer; loading parses the text into a separate
 * record, takes it over, repairs it, and later pushes it into the game, the shop rows and the
 * collection book. The improvement aggregate and the boost times are shared by pointer with the
 * live game, while everything else is copied. Applying restores the catalogs first, because the
 * shop rows and the heroes on the field are built from them, and the monster last.
 */
#include "game/save/PersistentData.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/core/SaturatingMath.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/save/DateTimeText.h"
#include "game/save/PersistentDataRepair.h"
#include "game/save/PersistentDataReader.h"
#include "game/save/PersistentDataWriter.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/ui/CollectionWindow.h"

namespace game {

namespace {

// The REBORN count from which a monster's health grows with every further REBORN.
constexpr int32_t HEALTH_GROWTH_REBORNS = 4;
// Subtracted from the REBORN count to give the health factor: 4 REBORNs give 2 times the catalog
// health, 5 give 3 times. At 3 the formula would give 1, so growth continues without a jump from
// the plain health used below the threshold.
constexpr int32_t HEALTH_GROWTH_OFFSET = 2;

// Holds x and y within the unit area and leaves z alone. The inner max keeps each upper bound from
// falling below its lower one, which std::clamp does not allow; an area with its edges reversed
// collapses onto its left or bottom edge.
engine::Vector3 OnField(const Game& game, engine::Vector3 position) {
    return {std::clamp(position.x, game.UnitAreaLeft, std::max(game.UnitAreaLeft, game.UnitAreaRight)),
            std::clamp(position.y, game.UnitAreaBottom, std::max(game.UnitAreaBottom, game.UnitAreaTop)), position.z};
}

// The number of entries that catalog and record both have, so that neither is indexed past its
// end. With 12 heroes in the catalog and 10 in the record, the first 10 are restored and the last
// 2 keep their present values; with the sizes swapped, the 2 surplus entries are ignored.
template <typename Catalog>
std::size_t Covered(const Catalog& catalog, std::size_t recorded) {
    return std::min(catalog.size(), recorded);
}

}  // namespace

// Needs both Game and EnemyGenerator to be alive, as their instances are dereferenced unchecked.
// After this call a change to the live aggregate or boost times shows in the record at once, while
// gold, levels and heroes stay as they were copied until the next call.
void PersistentData::AssignFromGame() {
    const Game& game = *Game::Instance;
    const EnemyGenerator& enemies = *EnemyGenerator::Instance;
    Gold = game.Gold();
    Gem = game.Gem();
    RebornCount = game.rebornCount;
    RebornPoint = game.rebornPoint;
    EnemyNumber = enemies.CurrentEnemyNumber;
    // With no monster on the field the stored health is 0, which ApplyStage treats specially on
    // the last stage.
    EnemyHealth = enemies.CurrentEnemy ? enemies.CurrentEnemy->Health() : 0;
    TotalImprovement = game.TotalImprovement;
    TimedItemStatus = game.TimedItemStatus;

    // The arrays are refilled in place: the same values as new arrays, without new memory on every hit.
    HeroProfiles.resize(game.HeroProfiles.size());
    for (std::size_t i = 0; i < HeroProfiles.size(); ++i) {
        const HeroProfile& hero = game.HeroProfiles[i];
        HeroProfiles[i] = {hero.Level, hero.Found, hero.AttackingLock, hero.CombineLock};
    }
    MonsterProfiles.resize(game.MonsterProfiles.size());
    for (std::size_t i = 0; i < MonsterProfiles.size(); ++i) MonsterProfiles[i].Found = game.MonsterProfiles[i].Found;
    ItemProfiles.resize(game.ItemProfiles.size());
    for (std::size_t i = 0; i < ItemProfiles.size(); ++i) {
        ItemProfiles[i].Level = game.ItemProfiles[i].Level;
        DateTimeText::FormatInto(game.ItemProfiles[i].NextActivateTime, ItemProfiles[i].NextActivateTime);
    }
    // One entry per hero standing on the field, in list order. Only the catalog number is kept, so
    // loading finds the hero's profile again through it.
    UnitData.resize(game.UnitList.size());
    for (std::size_t i = 0; i < UnitData.size(); ++i) {
        const Unit& unit = *game.UnitList[i];
        UnitData[i] = {unit.Number, unit.Health, unit.StandingPosition, unit.RemainAttackTime};
    }
}

// Needs a live Game, while the shop and the book may be absent. The order matters: money and the
// aggregate come first, then the whole hero catalog, then the rows that show it, and the field
// last.
void PersistentData::ApplyToGame() {
    // A guard object, so that IsApplying turns false again on every way out, including an
    // exception thrown halfway.
    struct Applying {
        Applying() { applying_ = true; }
        ~Applying() { applying_ = false; }
    } applying;
    Game& game = *Game::Instance;
    game.SetGold(Gold);
    game.SetGem(Gem);
    game.rebornCount = RebornCount;
    game.rebornPoint = RebornPoint;
    game.TotalImprovement = TotalImprovement;
    game.TimedItemStatus = TimedItemStatus;

    for (std::size_t i = 0; i < Covered(game.HeroProfiles, HeroProfiles.size()); ++i) {
        HeroProfile& hero = game.HeroProfiles[i];
        const HeroProfilePersistentData& saved = HeroProfiles[i];
        hero.Level = saved.Level;
        hero.Found = saved.Found;
        hero.AttackingLock = saved.AttackingLock;
        hero.CombineLock = saved.CombineLock;
        // Hero ranks are reported counting from 1, so index 0 reports 1; the boss ranks below use
        // the plain index.
        if (saved.Found) CloudManager::ReportScoreHeroRank(static_cast<int64_t>(i) + 1);
    }
    // Rows and cards not built yet ignore this; they are built from the catalog restored here.
    CollectionWindow* book = CollectionWindow::Instance;
    ShopManager* shops = ShopManager::Instance;
    // A second pass over the heroes, so that all profiles are restored before the first row or
    // card is touched. The price is worked out from the restored level instead of being stored.
    for (std::size_t i = 0; i < Covered(game.HeroProfiles, HeroProfiles.size()); ++i) {
        const auto index = static_cast<int32_t>(i);
        const HeroProfile& hero = game.HeroProfiles[i];
        if (ShopItem* row = shops ? shops->GetUnitItemByIndex(index) : nullptr) {
            row->SetItemType(ImprovementItemType::UnitImprovement);
            row->SetLevel(hero.Level, ShopManager::UNIT_IMPROVEMENT_MAX_LEVEL);
            row->SetPrice(ShopManager::CalculateUnitPrice(index, hero.Level));
            row->ApplyShopItemData(!hero.Found);
        }
        if (book) book->ApplyUnitStatusByIndex(index, hero);
    }
    for (std::size_t i = 0; i < Covered(game.MonsterProfiles, MonsterProfiles.size()); ++i) {
        game.MonsterProfiles[i].Found = MonsterProfiles[i].Found;
        if (book) book->ApplyEnemyStatusByIndex(static_cast<int32_t>(i), game.MonsterProfiles[i]);
        if (MonsterProfiles[i].Found) CloudManager::ReportScoreBossRank(static_cast<int64_t>(i));
    }
    for (std::size_t i = 0; i < Covered(game.ItemProfiles, ItemProfiles.size()); ++i) {
        ItemProfile& item = game.ItemProfiles[i];
        item.Level = ItemProfiles[i].Level;
        // A failed parse gives no time, and the earliest possible time then stands in, so a
        // damaged text never locks an item away from the player.
        const std::optional<UtcTime> time = DateTimeText::Parse(ItemProfiles[i].NextActivateTime);
        if (!time) {
            engine::Log::Error("Saved item " + std::to_string(i) + " has an unreadable next activation time \"" +
                               engine::Log::Bounded(ItemProfiles[i].NextActivateTime, 64) + "\"; it can be bought at once");
        }
        item.NextActivateTime = time.value_or(MIN_UTC_TIME);
        if (ShopItem* row = shops ? shops->GetShopItemByIndex(static_cast<int32_t>(i)) : nullptr) {
            row->SetLevel(item.Level, item.MaxLevel);
            row->SetPrice(game.PricePolicy.GetPrice(item, item.Level));
            // Only items with a waiting time between purchases pass their next activation time to
            // the row.
            if (item.TimeGapToBuy > 0) row->SetNextActivateTime(item.NextActivateTime);
            row->ApplyShopItemData(false);
        }
    }
    // Every item row describes the restored aggregate, also those the record holds no entry for.
    if (shops) shops->RefreshBattleImprovement();
    ApplyUnits();
    ApplyStage();
}

// Creates one unit per saved hero and then overwrites what creation set: health, position and
// remaining attack time. The hero catalog must already be restored, since each unit is created
// from its profile. Entries whose number lies outside the catalog are counted and reported in one
// message instead of one each.
void PersistentData::ApplyUnits() {
    Game& game = *Game::Instance;
    std::size_t skipped = 0;
    for (const UnitPersistentData& saved : UnitData) {
        if (saved.Number < 0 || static_cast<std::size_t>(saved.Number) >= game.HeroProfiles.size()) {
            ++skipped;
            continue;
        }
        Unit& unit = UnitGenerator::Instance->CreateUnit(game.HeroProfiles[static_cast<std::size_t>(saved.Number)]);
        unit.Health = saved.Health;
        // A hero stored off the field would stand where no one can reach it.
        const engine::Vector3 position = OnField(game, saved.Position);
        // The transform and StandingPosition get the same clamped point, so the unit is drawn
        // where it is said to stand.
        unit.transform().SetPosition(position);
        unit.StandingPosition = position;
        // More time waited than the hero's own interval would make it strike at every step.
        unit.RemainAttackTime = std::min(saved.RemainAttackTime, unit.AttackTime);
    }
    if (skipped > 0) {
        engine::Log::Error("Saved game: " + std::to_string(skipped) + " heroes on the field have a number that the " +
                           std::to_string(game.HeroProfiles.size()) + " heroes of the catalog do not hold; dropped");
    }
}

// Settles the stage number first, then creates its monster, then sets the health, because the
// health belongs to the monster just generated. An empty monster catalog leaves the field
// untouched.
void PersistentData::ApplyStage() {
    Game& game = *Game::Instance;
    EnemyGenerator& enemies = *EnemyGenerator::Instance;
    const auto count = static_cast<int32_t>(game.MonsterProfiles.size());
    if (count == 0) return;
    const int32_t last = count - 1;
    // A stage past the catalog becomes the last one with a very large health, which the cap below
    // then cuts: with 5 REBORNs, 100 times the catalog health comes down to 3 times.
    if (EnemyNumber >= count) {
        EnemyNumber = last;
        EnemyHealth = SaturatingMath::Multiply(game.MonsterProfiles.back().Health, BEYOND_LAST_STAGE_HEALTH);
    }
    // A stage before the first would leave the field without a monster for good.
    if (EnemyNumber < 0) {
        engine::Log::Error("Saved stage " + std::to_string(EnemyNumber) + " is before the first; starting at the first");
        EnemyNumber = 0;
        EnemyHealth = -1;
    }
    enemies.DestroyCurrentEnemy();
    enemies.GenerateEnemy(EnemyNumber);

    const int64_t health = game.MonsterProfiles[static_cast<std::size_t>(EnemyNumber)].Health;
    const int64_t cap =
        RebornCount >= HEALTH_GROWTH_REBORNS ? SaturatingMath::Multiply(health, RebornCount - HEALTH_GROWTH_OFFSET) : health;
    // On the last stage a stored 0 means a full-health monster. On earlier stages 0 is passed on
    // as it is.
    if (EnemyNumber == last && EnemyHealth == 0) EnemyHealth = cap;
    EnemyHealth = std::min(EnemyHealth, cap);
    // A negative health skips this call, so the monster keeps the health it was generated with;
    // the min above leaves negative values negative.
    if (EnemyHealth >= 0) enemies.SetCurrentEnemyHealth(EnemyHealth);
}

std::string PersistentData::ToJson() const {
    std::string text;
    WriteJson(text);
    return text;
}

void PersistentData::WriteJson(std::string& text) const { PersistentDataWriter::Write(*this, text); }

// All parsing happens in a separate record, so a throw comes before the first assignment here. The
// moved pointers replace the shared ones: the live game keeps its old aggregate until ApplyToGame
// hands over the new one. A field added to the record needs its own line in this list.
void PersistentData::AssignFromJson(std::string_view json) {
    PersistentData read = PersistentDataReader::Read(json);
    Gold = read.Gold;
    Gem = read.Gem;
    RebornCount = read.RebornCount;
    RebornPoint = read.RebornPoint;
    EnemyNumber = read.EnemyNumber;
    EnemyHealth = read.EnemyHealth;
    TotalImprovement = std::move(read.TotalImprovement);
    TimedItemStatus = std::move(read.TimedItemStatus);
    HeroProfiles = std::move(read.HeroProfiles);
    MonsterProfiles = std::move(read.MonsterProfiles);
    ItemProfiles = std::move(read.ItemProfiles);
    UnitData = std::move(read.UnitData);
    RepairBoosts();
    // Runs after the boost repair, so its limits hold for whatever that step left behind.
    PersistentDataRepair::Repair(*this);
}

// Converts stored boost offsets, then applies the caps. A magneticTime of 20 becomes -40 and a
// gemTime of 30 becomes -150; negative offsets already have today's form and stay. Offsets of a
// boost that is off are not shifted.
void PersistentData::RepairBoosts() {
    Improvement& improvement = *TotalImprovement;
    // A non-negative offset is in the form earlier versions stored; move it onto today's base.
    if (improvement.magneticTimeEnabled && improvement.magneticTime >= 0) improvement.magneticTime += MAGNETIC_TIME_SHIFT;
    if (improvement.gemTimeEnabled && improvement.gemTime >= 0) improvement.gemTime += GEM_TIME_SHIFT;
    // In the title scene there is no catalog yet: the values are held at their caps all the same.
    std::span<ItemProfile> catalog;
    if (Game::Instance) catalog = Game::Instance->ItemProfiles;
    improvement.ApplyCaps(catalog);
}

}  // namespace game
