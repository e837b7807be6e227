/*
 * Resets a Game to the start of a new run: money and REBORN values first, then fresh improvement
 * and boost objects, and last the first stage's monster.
 */
#include "game/core/FreshStart.h"

#include <memory>

#include "game/core/Game.h"
#include "game/stages/EnemyGenerator.h"

namespace game {

void FreshStart::ApplyToGame(Game& game) {
    game.SetGold(GOLD);
    game.SetGem(GEM);
    game.rebornCount = 0;
    game.rebornPoint = 0;
    game.TotalImprovement = std::make_shared<Improvement>(Improvement::StartOfRun());
    game.TimedItemStatus = std::make_shared<TimedItemStatus>();
    // The old monster goes before its successor is made, as in Game::EnemyDead.
    EnemyGenerator::Instance->DestroyCurrentEnemy();
    EnemyGenerator::Instance->GenerateEnemy(STAGE);
}

}  // namespace game
