// REBORN in the real main scene (headless, not drawn) with every shop built and a full field of 500
// heroes: the game-thread time of the frame that runs the reset (the fade before it is not timed).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMainScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/field/Unit.h"
#include "game/field/UnitGenerator.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/ConfirmationDialog.h"

namespace {

constexpr int FIELD_SIZE = 500;

void BM_DoRebornFullField(benchmark::State& state) {
    BenchMainScene scene(3);
    engine::Engine* engine = scene.engine.get();
    game::Game& game = *game::Game::Instance;
    for (game::HeroProfile& hero : game.HeroProfiles) hero.Found = true;

    for (auto _ : state) {
        state.PauseTiming();
        game.rebornCount = 0;
        game.TotalImprovement->maxUnitCount = FIELD_SIZE;
        for (int i = 0; i < FIELD_SIZE; ++i) {
            game::Unit& unit = game::UnitGenerator::Instance->CreateUnit(game.HeroProfiles[static_cast<size_t>(i % 20)]);
            const engine::Vector3 spot{-3.0f + float(i % 25) * 0.25f, -3.8f + float(i / 25) * 0.2f, 0};
            unit.transform().SetPosition(spot);
            unit.StandingPosition = spot;
        }
        game.RebornClicked();
        game::ConfirmationDialog::Instance->okButton->Click();
        engine->Step(game::Game::REBORN_DELAY_SECONDS - 0.05f);
        state.ResumeTiming();
        while (game.rebornCount == 0) engine->Frame(engine::Engine::FRAME_TIME);
    }
}
BENCHMARK(BM_DoRebornFullField)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
