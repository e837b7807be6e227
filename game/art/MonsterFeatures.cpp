/*
 * Draws the face parts and adornments that the monster painters share. Each method layers its
 * shapes from back to front, and takes its sizes as fractions of one radius, width or length so
 * that it scales with the head. The look supplies the colours, and its boss flag switches eyes,
 * brows and horns to their grimmer form. Callers decide the layering against the body by when they
 * call.
 */
#include "game/art/MonsterFeatures.h"

#include "game/art/MonsterLook.h"
#include "game/art/Sketch.h"

namespace game {

using engine::Color32;
using engine::Vector2;

namespace {

constexpr Color32 WHITE = Color32::Hex(0xffffff);
constexpr Color32 SCLERA = Color32::Hex(0xfffbe8);
constexpr Color32 MOUTH = Color32::Hex(0x4a1626);
const Ramp GOLD = Palette::RampOf(0xf5c542);
const Ramp HORN = Palette::RampOf(0xe9dfc4);

}  // namespace

// A boss's eye is a stack of shrinking ellipses over a glow. An ordinary eye has its iris shifted
// down and right and its highlight up and left; the shift is not mirrored, so both eyes of a pair
// look the same way.
void MonsterFeatures::Eye(Sketch& sketch, const MonsterLook& look, Vector2 centre, float radius) {
    if (look.boss) {
        sketch.Glow(centre.x, centre.y, radius * 2.4f, radius * 2.1f, look.eye.WithAlpha(150), 3);
        sketch.Ellipse(centre.x, centre.y, radius, radius * 0.75f, Color32::Hex(0x1a0a14));
        sketch.Ellipse(centre.x, centre.y, radius * 0.75f, radius * 0.5f, look.eye);
        sketch.Ellipse(centre.x, centre.y, radius * 0.35f, radius * 0.25f, Color32::Hex(0xfff0a0));
        return;
    }
    sketch.Ellipse(centre.x, centre.y, radius, radius * 1.1f, SCLERA);
    sketch.Ellipse(centre.x + radius * 0.15f, centre.y + radius * 0.15f, radius * 0.62f, radius * 0.72f, look.eye);
    sketch.Ellipse(centre.x - radius * 0.1f, centre.y - radius * 0.25f, radius * 0.28f, radius * 0.28f, WHITE);
}

void MonsterFeatures::Eyes(Sketch& sketch, const MonsterLook& look, Vector2 left, float radius) {
    // With a design size of 80, a left eye at 32.5 puts the right one at 47.5.
    const Vector2 right{sketch.DesignSize() - left.x, left.y};
    Eye(sketch, look, left, radius);
    Eye(sketch, look, right, radius);
    if (!look.boss && !look.fierce) return;
    const Color32 brow = look.body.dark;
    // The outer end is higher than the inner one, which makes the frown: at radius 3.4 they lie
    // about 5.8 and 2.7 above the eye's centre.
    sketch.MirroredLine({left.x - radius * 1.2f, left.y - radius * 1.7f}, {left.x + radius * 1.1f, left.y - radius * 0.8f},
                        brow, radius * 0.7f);
}

// Takes the mouth's top left corner. At width 10 the mouth is 2.2 deep and the fangs 2.4 long, so
// their tips just show below it.
void MonsterFeatures::Fangs(Sketch& sketch, Vector2 left, float width) {
    sketch.Rect(left.x, left.y, width, width * 0.22f, MOUTH);
    const float fang = width * 0.2f;
    sketch.Polygon({{left.x + width * 0.12f, left.y}, {left.x + width * 0.12f + fang, left.y},
                    {left.x + width * 0.12f + fang / 2, left.y + fang * 1.2f}},
                   SCLERA);
    sketch.Polygon({{left.x + width * 0.88f - fang, left.y}, {left.x + width * 0.88f, left.y},
                    {left.x + width * 0.88f - fang / 2, left.y + fang * 1.2f}},
                   SCLERA);
}

// Builds upwards from the base, so top is the smaller y. The band is painted after the light facet
// to cover its foot, and the jewels sit halfway up the band.
void MonsterFeatures::Crown(Sketch& sketch, const MonsterLook& look, Vector2 base, float width) {
    const float half = width / 2, height = width * 0.55f;
    const float left = base.x - half, right = base.x + half, top = base.y - height;
    sketch.Polygon({{left, base.y}, {left - 1, top}, {left + width * 0.25f, top + height * 0.45f}, {base.x, top - 3},
                    {right - width * 0.25f, top + height * 0.45f}, {right + 1, top}, {right, base.y}},
                   GOLD.mid);
    sketch.Polygon({{left, base.y}, {left - 1, top}, {left + width * 0.25f, top + height * 0.45f}, {left + width * 0.3f, base.y}},
                   GOLD.light);
    sketch.Rect(left, base.y - height * 0.3f, width, height * 0.3f, GOLD.dark);
    sketch.Ellipse(base.x, base.y - height * 0.15f, width * 0.09f, width * 0.09f, look.eye);
    sketch.Ellipse(left + width * 0.2f, base.y - height * 0.15f, width * 0.06f, width * 0.06f, Color32::Hex(0x4ad0ff));
    sketch.Ellipse(right - width * 0.2f, base.y - height * 0.15f, width * 0.06f, width * 0.06f, Color32::Hex(0x4ad0ff));
}

void MonsterFeatures::Horns(Sketch& sketch, const MonsterLook& look, Vector2 base, float spread, float length) {
    const Ramp& horn = look.boss ? Palette::RampOf(0x3a2a3a) : HORN;
    // This is the root of the left horn only; the mirrored calls add the other, so base.x has to
    // be on the centre line for the spread to hold. A spread of 26 about 40 puts the root at 27.
    const float x = base.x - spread / 2, y = base.y;
    sketch.MirroredPolygon({{x + 3, y}, {x - 3, y - 1}, {x - length * 0.55f, y - length * 0.6f}, {x - length * 0.35f, y - length},
                            {x - length * 0.1f, y - length * 0.55f}, {x + 3, y - 4}},
                           horn.mid);
    sketch.MirroredPolygon({{x - 3, y - 1}, {x - length * 0.55f, y - length * 0.6f}, {x - length * 0.35f, y - length},
                            {x - length * 0.38f, y - length * 0.55f}},
                           horn.light);
}

// The width is a radius, so 27 gives a shadow 54 across. It has to be drawn before the body that
// stands on it.
void MonsterFeatures::Shadow(Sketch& sketch, float width) {
    sketch.Ellipse(40, GROUND + 1, width, 3.2f, Color32(20, 10, 30, 80));
}

}  // namespace game
