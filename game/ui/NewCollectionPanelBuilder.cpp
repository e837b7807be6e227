/*
 * Puts the hidden hero card together from theme widgets, top to bottom, and hands each widget that
 * changes to the panel component. Helpers make the repeated pieces: the magnified picture, the two
 * stats and the two lock rows. The component is added first, so the switch and button listeners
 * can hold a reference to it; they live under the same root. That root stays active while only the
 * backdrop below it is shown and hidden.
 */
#include "game/ui/NewCollectionPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/BackClosable.h"
#include "game/ui/CollectionArt.h"
#include "game/ui/CollectionEffects.h"
#include "game/ui/LocaleWidgets.h"
#include "game/ui/NewCollectionPanel.h"

namespace game {

namespace {

using engine::Theme;

// The vertical positions in Build are fixed numbers that fit these sizes, so making a piece taller
// means moving everything below it.
constexpr engine::Vector2 WINDOW{600, 960};
constexpr engine::Vector2 FRAME{300, 256};
constexpr float ROW_WIDTH = 520;
constexpr float ICON = 40;
constexpr engine::Color FRAME_COLOUR = engine::Color::Hex(0xE4ECFF);
constexpr engine::Color GLOW_COLOUR = engine::Color::Hex(0xFFFFFF, 0.75f);

// Anchors and pivot sit at the middle of the parent's top edge, so top is negative going down and
// x is the offset from the centre line. Example: the title at -28 with height 72 ends at -100, 12
// above the frame at -112.
engine::RectTransform& HangFromTop(engine::GameObject& object, engine::Vector2 size, float top, float x = 0) {
    engine::RectTransform& rect = Theme::RectOf(object);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    rect.sizeDelta = size;
    rect.anchoredPosition = {x, top};
    return rect;
}

engine::Image& Picture(engine::GameObject& window) {
    engine::Image& frame = Theme::Box(window, "Frame", FRAME_COLOUR);
    frame.raycastTarget = false;
    HangFromTop(frame.gameObject(), FRAME, -112);
    engine::Image& glow = Theme::Box(frame.gameObject(), "Glow", GLOW_COLOUR);
    glow.raycastTarget = false;
    // A square that stays 20 clear of the frame at top and bottom: 256 - 40 = 216.
    Theme::RectOf(glow.gameObject()).Place({0.5f, 0.5f}, {FRAME.y - 40, FRAME.y - 40});

    // Pixel art drawn larger: the picture keeps its own size inside a magnified frame.
    engine::GameObject& zoom = Theme::Element(frame.gameObject(), "Zoom");
    // At zoom 2 the box is 150 x 128 and the scale brings it back to the frame's 300 x 256, so
    // what lies inside is drawn twice as large.
    Theme::RectOf(zoom).Place({0.5f, 0.5f}, FRAME * (1 / NewCollectionPanelBuilder::PICTURE_ZOOM));
    zoom.transform().SetLocalScale({NewCollectionPanelBuilder::PICTURE_ZOOM, NewCollectionPanelBuilder::PICTURE_ZOOM, 1});
    auto& picture = Theme::Element(zoom, "Picture").AddComponent<engine::Image>();
    picture.raycastTarget = false;
    // The size starts at zero, so a size has to be set along with the sprite before the picture
    // shows.
    Theme::RectOf(picture.gameObject()).Place({0.5f, 0.5f}, {0, 0});
    return picture;
}

// An icon and a number side by side, in one half of a line.
engine::Label& Stat(engine::GameObject& window, const char* name, const engine::Sprite& icon, float top, float x) {
    engine::GameObject& group = Theme::Element(window, name);
    // Half a row wide: at x -130 and 130 the two groups fill -260 to 0 and 0 to 260, together the
    // 520 of a full row.
    HangFromTop(group, {ROW_WIDTH / 2, ICON + 8}, top, x);
    auto& image = Theme::Element(group, "Icon").AddComponent<engine::Image>();
    image.sprite = icon;
    image.preserveAspect = true;
    image.raycastTarget = false;
    Theme::RectOf(image.gameObject()).Place({0, 0.5f}, {ICON, ICON}, {20, 0});
    engine::Label& value = Theme::Text(group, "Value", "", Theme::TextRole::Body);
    value.bold = true;
    value.wrap = false;
    value.bestFit = true;
    value.alignment = engine::TextAnchor::MiddleLeft;
    // The icon ends at 20 + 40 = 60, so the number starts 12 further on, at 72.
    Theme::RectOf(value.gameObject()).Stretch(ICON + 32, 0, 8, 0);
    return value;
}

engine::Toggle& SwitchRow(engine::GameObject& window, const char* name, float top, const char* ko, const char* en) {
    engine::Image& row = Theme::Box(window, name, Theme::PANEL_SHADE);
    row.raycastTarget = false;
    HangFromTop(row.gameObject(), {ROW_WIDTH, 80}, top);
    engine::Label& caption = LocaleWidgets::Text(row.gameObject(), "Caption", ko, en, Theme::TextRole::Body);
    caption.alignment = engine::TextAnchor::MiddleLeft;
    caption.bestFit = true;
    caption.wrap = false;
    // The switch sits 20 in from the right; 36 leaves another 16 between it and the caption.
    Theme::RectOf(caption.gameObject()).Stretch(24, 0, Theme::SWITCH.x + 36, 0);
    engine::Toggle& toggle = Theme::Switch(row.gameObject(), "Switch");
    Theme::RectOf(toggle.gameObject()).Place({1, 0.5f}, Theme::SWITCH, {-20, 0});
    return toggle;
}

}  // namespace

NewCollectionPanel& NewCollectionPanelBuilder::Build(engine::GameObject& canvas) {
    // Held until Build returns, so it covers the whole time in which the component exists with its
    // widget fields still empty.
    engine::Scene::ConstructionScope scope(canvas.scene());
    engine::GameObject& root = Theme::Element(canvas, "NewCollectionPanel");
    Theme::RectOf(root).Stretch();
    auto& panel = root.AddComponent<NewCollectionPanel>();

    engine::GameObject& backdrop = Theme::Backdrop(root, "Panel").gameObject();
    engine::GameObject& window = Theme::Panel(backdrop, "Window").gameObject();
    Theme::RectOf(window).Place({0.5f, 0.5f}, WINDOW);

    engine::Label& title = Theme::Text(window, "Title", "", Theme::TextRole::Heading);
    title.color = Theme::SECONDARY;
    title.wrap = false;
    title.bestFit = true;
    HangFromTop(title.gameObject(), {WINDOW.x - 60, 72}, -28);

    engine::Image& picture = Picture(window);

    engine::Label& name = Theme::Text(window, "Name", "", Theme::TextRole::Heading);
    name.fontSize = 40;
    name.wrap = false;
    name.bestFit = true;
    HangFromTop(name.gameObject(), {ROW_WIDTH, 56}, -384);

    engine::Label& description = Theme::Text(window, "Description", "", Theme::TextRole::Body);
    description.fontSize = 26;
    description.color = Theme::TEXT_MUTED;
    description.bestFit = true;
    description.lineSpacing = 1.1f;
    HangFromTop(description.gameObject(), {ROW_WIDTH, 96}, -444);

    panel.m_healthText = &Stat(window, "Health", CollectionArt::Heart(), -552, -ROW_WIDTH / 4);
    panel.m_attackPowerText = &Stat(window, "AttackPower", CollectionArt::Sword(), -552, ROW_WIDTH / 4);

    panel.AttackingLockToggle = &SwitchRow(window, "AttackingLock", -622, "공격 잠금", "Attack Lock");
    panel.CombineLockToggle = &SwitchRow(window, "CombineLock", -712, "합성 잠금", "Combine Lock");
    panel.AttackingLockToggle->onValueChanged.AddListener([&panel](bool value) { panel.OnAttackingLockToggle(value); });
    panel.CombineLockToggle->onValueChanged.AddListener([&panel](bool value) { panel.OnCombineLockToggle(value); });

    engine::Button& close = LocaleWidgets::Button(window, "Close", "확인", "OK", Theme::ButtonStyle::Primary);
    // Anchored to the window's bottom edge, unlike the rows above. The last row ends at -712 - 80
    // = -792, which leaves 168 for the button and its margin of 34.
    Theme::RectOf(close.gameObject()).Place({0.5f, 0}, {260, Theme::BUTTON.y}, {0, 34});
    close.onClick.AddListener([&panel] { panel.CloseNewCollectionPanel(); });
    BackClosable::Join(backdrop, close);

    panel.m_newCollectionPanel = &backdrop;
    panel.m_unitImage = &picture;
    panel.m_title = &title;
    panel.m_unitName = &name;
    panel.m_unitDescription = &description;
    panel.particles = CollectionEffects::Celebration();
    backdrop.SetActive(false);
    return panel;
}

}  // namespace game
