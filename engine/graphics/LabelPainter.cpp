/*
 * Turns a label's settings and drawn scale into a text style, lays the text out when something
 * relevant has changed, and draws the kept layout with its effects. Layouts are stored by label
 * address, so Forget has to run while the object still has its components. Position and alpha stay
 * out of the comparison, so moving or fading a label reuses its layout.
 */
#include "engine/graphics/LabelPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

HorizontalAlign HorizontalOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return HorizontalAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return HorizontalAlign::Right;
        default: return HorizontalAlign::Center;
    }
}

VerticalAlign VerticalOf(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return VerticalAlign::Top;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return VerticalAlign::Bottom;
        default: return VerticalAlign::Middle;
    }
}

// At least 1, so a label shrinking away never asks for size 0: 14 at scale 1.5 gives 21, and 10 at
// 0.04 gives 1.
int Scaled(float value, float scale) { return std::max(1, int(std::lround(value * scale))); }

}  // namespace

void LabelPainter::Draw(const Label& label, Rect box, float scale, Color colour) {
    if (label.text().empty() || colour.a <= 0 || scale <= 0) return;
    TextStyle style;
    style.size = Scaled(float(label.fontSize), scale);
    // The alpha fades the drawn text instead, so a fade needs no new layout.
    style.color = colour.WithAlpha(1);
    style.bold = label.bold;
    style.richText = label.richText;
    style.wrap = label.wrap;
    style.horizontal = HorizontalOf(label.alignment);
    style.vertical = VerticalOf(label.alignment);
    style.lineSpacing = label.lineSpacing;
    style.markupSizeScale = label.markupSizeScale;
    // 0 stands for no best fit; Scaled cannot return it, so the two cases stay apart.
    style.bestFitMinSize = label.bestFit ? Scaled(float(label.minFontSize), scale) : 0;
    const Vector2 size{box.width, box.height};

    Cached& cached = layouts_[&label];
    // A new entry has font size 0, which forces the first layout.
    if (cached.layout.fontSize == 0 || cached.revision != label.revision() || !(cached.style == style) ||
        !(cached.box == size)) {
        cached.revision = label.revision();
        cached.style = style;
        cached.box = size;
        cached.layout = text_.Layout(label.text(), style, size);
    }

    TextEffects effects;
    effects.tint = Color::White().WithAlpha(colour.a);
    if (label.outlineWidth > 0) {
        effects.outlineWidth = Scaled(label.outlineWidth, scale);
        effects.outlineColor = label.outlineColor;
    }
    effects.shadowColor = label.shadowColor;
    // The shadow grows with the text: 3 pixels each way at scale 1.5.
    effects.shadowOffset = Vector2{2, 2} * scale;
    text_.Draw(cached.layout, {box.x, box.y}, effects);
}

void LabelPainter::Forget(const GameObject& object) {
    for (const auto& component : object.components()) {
        // A later label at the same address could otherwise meet this one's layout.
        if (auto* label = dynamic_cast<const Label*>(component.get())) layouts_.erase(label);
    }
}

}  // namespace engine
