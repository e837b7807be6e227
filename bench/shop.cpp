// The shops in the real main scene (headless), each against a reference that a simple loop shows:
// - opening the 40-row hero shop (toggling its panel and running the frame that lays out its rows),
//   drawn, against a drawn frame with the shop closed;
// - one purchase (the answer Yes, the payment, every row redrawn, the save handed to the store), against
//   handing the same record to the store alone;
// - one frame of the rows' per-frame pass (countdowns, price colours) with every shop's rows alive and
//   nothing changing, against the same frame with the shop manager's rows absent;
// - a field step of 500 heroes with a shop open and scrolling, against the same step with it closed.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMainScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Game.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/save/CloudManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/ConfirmationDialog.h"

namespace {

constexpr int64_t ENDLESS = 4'000'000'000'000'000'000;

struct Scene : BenchMainScene {
    explicit Scene(bool draw) : BenchMainScene(5, draw) {
        for (game::HeroProfile& hero : Game().HeroProfiles) hero.Found = true;
        for (int i = 0; game::ShopItem* row = Shops().GetUnitItemByIndex(i); ++i) row->ApplyShopItemData(false);
        game::Enemy& enemy = *game::EnemyGenerator::Instance->CurrentEnemy;
        enemy.MaxHealth = ENDLESS;
        enemy.SetHealth(ENDLESS);
        engine->RunFrames(2);
    }
    static game::Game& Game() { return *game::Game::Instance; }
    static game::ShopManager& Shops() { return *game::ShopManager::Instance; }
    void Frame() { engine->Frame(engine::Time::FIXED_DELTA_TIME); }
};

void BM_DrawnFrameShopClosed(benchmark::State& state) {
    Scene scene(true);
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_DrawnFrameShopClosed)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrameShopOpen(benchmark::State& state) {
    Scene scene(true);
    Scene::Shops().ToggleShop(Scene::Shops().shopPanels[0]);
    scene.Frame();
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_DrawnFrameShopOpen)->Unit(benchmark::kMicrosecond);

// Open and run the frame, then closed again outside the timing; drawn or not.
void OpenHeroShop(benchmark::State& state, bool draw) {
    Scene scene(draw);
    engine::GameObject* heroShop = Scene::Shops().shopPanels[0];
    for (auto _ : state) {
        Scene::Shops().ToggleShop(heroShop);
        scene.Frame();
        state.PauseTiming();
        Scene::Shops().ToggleShop(heroShop);
        scene.Frame();
        state.ResumeTiming();
    }
}
void BM_OpenHeroShop(benchmark::State& state) { OpenHeroShop(state, false); }
void BM_OpenHeroShopDrawn(benchmark::State& state) { OpenHeroShop(state, true); }
BENCHMARK(BM_OpenHeroShop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenHeroShopDrawn)->Unit(benchmark::kMicrosecond);

// A frame that stores the record and does nothing else.
void BM_SaveReference(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) {
        game::CloudManager::SaveToLocal();
        scene.Frame();
    }
}
BENCHMARK(BM_SaveReference)->Unit(benchmark::kMicrosecond);

// A battle item bought with Yes: paid, applied, every row redrawn, stored.
void BM_OnePurchase(benchmark::State& state) {
    Scene scene(false);
    game::Game& game = Scene::Game();
    game::ShopItem& row = *Scene::Shops().GetShopItemByIndex(0);
    Scene::Shops().ToggleShop(Scene::Shops().shopPanels[1]);
    scene.Frame();
    for (auto _ : state) {
        state.PauseTiming();
        game.SetGold(ENDLESS);
        game.ItemProfiles[0].Level = 0;
        row.SetLevel(0, game.ItemProfiles[0].MaxLevel);
        row.itemPurchaseButton->Click();
        state.ResumeTiming();
        game::ConfirmationDialog::Instance->yesButton->Click();
        // The frame's end builds the record the purchase asked to store.
        scene.Frame();
    }
    if (game.ItemProfiles[0].Level != 1) state.SkipWithError("the purchase was not made");
}
BENCHMARK(BM_OnePurchase)->Unit(benchmark::kMicrosecond);

// Every row of every shop alive (the panels open) and nothing changing, against the same scene with the
// rows switched off: the difference is the rows' per-frame pass.
void RowsFrame(benchmark::State& state, bool rowsOn) {
    Scene scene(false);
    for (engine::GameObject* panel : Scene::Shops().shopPanels) panel->SetActive(true);
    for (int i = 0; game::ShopItem* row = Scene::Shops().GetUnitItemByIndex(i); ++i) row->SetEnabled(rowsOn);
    for (int i = 0; game::ShopItem* row = Scene::Shops().GetShopItemByIndex(i); ++i) row->SetEnabled(rowsOn);
    scene.Frame();
    for (auto _ : state) scene.Frame();
}
void BM_FrameRowsOn(benchmark::State& state) { RowsFrame(state, true); }
void BM_FrameRowsOff(benchmark::State& state) { RowsFrame(state, false); }
BENCHMARK(BM_FrameRowsOn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRowsOff)->Unit(benchmark::kMicrosecond);

// The worst field with a shop open and its list gliding, against the same field with the shops closed.
void FieldStep(benchmark::State& state, bool shopOpen) {
    Scene scene(false);
    game::Game& game = Scene::Game();
    game.TotalImprovement->maxUnitCount = 500;
    game::HeroProfile& hero = game.HeroProfiles[3];
    hero.AttackTime = game::Game::MIN_ATTACK_TIME;
    for (int i = 0; i < 500; ++i) {
        game::Unit& unit = game::UnitGenerator::Instance->CreateUnit(hero);
        const engine::Vector3 spot{-3.0f + float(i % 25) * 0.25f, -3.8f + float(i / 25) * 0.2f, 0};
        unit.transform().SetPosition(spot);
        unit.StandingPosition = spot;
    }
    engine::ScrollRect* list = nullptr;
    if (shopOpen) {
        Scene::Shops().ToggleShop(Scene::Shops().shopPanels[0]);
        for (engine::Transform* above = Scene::Shops().unitImprovementShopContent; above && !list; above = above->parent()) {
            list = above->gameObject().GetComponent<engine::ScrollRect>();
        }
    }
    scene.engine->Step(2);
    int frame = 0;
    for (auto _ : state) {
        if (list && ++frame % 30 == 0) list->Scroll(frame % 60 == 0 ? 3.0f : -3.0f);
        scene.Frame();
    }
}
void BM_FieldStep500ShopClosed(benchmark::State& state) { FieldStep(state, false); }
void BM_FieldStep500ShopOpen(benchmark::State& state) { FieldStep(state, true); }
BENCHMARK(BM_FieldStep500ShopClosed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldStep500ShopOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
