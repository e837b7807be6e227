/*
 * Describes two label templates that differ in component type, box size and font size. Both go
 * through one helper, which adds the rectangle and label first and then points the floating
 * component at them.
 */
#include "game/ui/FloatingTextPrefabs.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/OutlineNumber.h"
#include "game/ui/OutlineText.h"

namespace game {

namespace {

// A centre-anchored outlined label that lets the pointer through to the field.
template <typename Floating>
void BuildFloating(engine::GameObject& root, engine::Vector2 size, int fontSize) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.Place({0.5f, 0.5f}, size);
    auto& label = root.AddComponent<engine::Label>();
    label.fontSize = fontSize;
    label.bold = true;
    // CanvasBox reckons with a single line of text, so the label must not break into several.
    label.wrap = false;
    label.outlineWidth = 3;
    label.outlineColor = engine::Color::Hex(0x1A1A1A);
    label.raycastTarget = false;
    // FloatingLabel animates and measures through these two pointers; without the rectangle it
    // would return to its pool at once.
    auto& floating = root.AddComponent<Floating>();
    floating.centerText = &label;
    floating.rectTransform = &rect;
}

}  // namespace

engine::Prefab FloatingTextPrefabs::OutlineNumberPrefab() {
    return engine::Prefab("OutlineNumber", [](engine::GameObject& root) {
        BuildFloating<OutlineNumber>(root, {240, 48}, 34);
    });
}

engine::Prefab FloatingTextPrefabs::OutlineTextPrefab() {
    return engine::Prefab("OutlineText", [](engine::GameObject& root) {
        BuildFloating<OutlineText>(root, {420, 56}, 36);
    });
}

}  // namespace game
