/*
 * Passes both requests on to the art library: Get by the monster's Number for a sprite, Draw by
 * stage for a bare canvas.
 */
#include "game/stages/MonsterSprites.h"

#include "game/art/ArtLibrary.h"
#include "game/economy/MonsterProfile.h"

namespace game {

engine::PixelCanvas MonsterSprites::Draw(int stage) { return ArtLibrary::DrawMonster(stage); }

engine::Sprite MonsterSprites::Get(const MonsterProfile& monster) { return ArtLibrary::MonsterSprite(monster.Number); }

}  // namespace game
