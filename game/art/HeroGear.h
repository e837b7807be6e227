#pragma once
// The parts of a hero's picture that its class and rank decide: weapons,
// shields and books, headgear, wings. Drawn by HeroArt in its pixel frame
// (48×56, the body's axis at x = 24, the right hand at about (32, 44)).
namespace game {

class PixelBrush;
struct HeroLook;

class HeroGear {
public:
    static void DrawWings(PixelBrush& brush, const HeroLook& look);
    static void DrawOffhand(PixelBrush& brush, const HeroLook& look);
    // Over the hair, under the weapon.
    static void DrawHeadgear(PixelBrush& brush, const HeroLook& look);
    static void DrawWeapon(PixelBrush& brush, const HeroLook& look);
};

}  // namespace game
