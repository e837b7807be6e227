/*
 * Forwards each request to the art code by hero number; Get reads nothing else from the profile,
 * so equal numbers look alike.
 */
#include "game/field/HeroSprites.h"

#include "game/art/ArtLibrary.h"
#include "game/economy/HeroProfile.h"

namespace game {

float HeroSprites::PixelsPerUnit(int number) { return HeroArt::PixelsPerUnit(number); }

engine::PixelCanvas HeroSprites::Draw(int number) { return ArtLibrary::DrawHero(number); }

engine::Sprite HeroSprites::Get(const HeroProfile& hero) { return ArtLibrary::HeroSprite(hero.Number); }

}  // namespace game
