/*
 * Builds the whole showcase in code, world objects first and the interface over them.
 * BuildShowcase creates the ShowcaseMotion before anything else, because BuildWorld and BuildBars
 * hand it pointers to the parts it animates. The interface hangs from one canvas: BuildHud fills
 * the top bar, and BuildPanel stacks the widgets at fixed distances from the panel's top edge.
 * Those distances are worked out by hand, so a change in one row's height means moving the rows
 * below it.
 */
#include "engine/showcase/ShowcaseScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/showcase/ShowcaseMotion.h"
#include "engine/theme/Theme.h"
#include "engine/theme/ThemeArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using Role = Theme::TextRole;
using Style = Theme::ButtonStyle;

// The panel runs from 470 to 1260 down the screen, and its 600 wide contents leave 40 on either
// side.
constexpr float PANEL_TOP = 470;  // screen pixels from the top
constexpr float PANEL_WIDTH = 680;
constexpr float PANEL_HEIGHT = 790;
constexpr float INNER = 600;  // width of the panel's contents

// Anchored to the top centre of its parent, `top` units down from its top edge.
RectTransform& PlaceTop(GameObject& object, float top, Vector2 size, float x = 0) {
    RectTransform& rect = Theme::RectOf(object);
    // The third pair is the pivot: with it on the top edge, `top` measures to the object's own top
    // and not to its middle.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    rect.sizeDelta = size;
    // The interface's y points up, so a distance down is negated: a top of 98 becomes y = -98.
    rect.anchoredPosition = {x, -top};
    return rect;
}

// Three flat shapes side by side (a disc, a rounded square, a triangle), drawn by code, bottom at the foot.
Sprite ShapesSprite() {
    SceneRenderer* renderer = SceneRenderer::Current();
    // Without a current renderer there is nothing to make a texture with, and the shapes stay an
    // empty sprite.
    if (!renderer) return {};
    auto texture = renderer->Art("showcase.shapes", [] {
        // The canvas counts y down. All three shapes end at y = 104, where the shadow begins, and
        // stand 12 pixels apart: 6 to 94, 106 to 194 and 206 to 294.
        PixelCanvas canvas(300, 120);
        canvas.FillEllipse({10, 104, 280, 14}, Color32(0, 0, 0, 60));
        canvas.FillCircle({50, 60}, 44, Color32::From(Theme::SECONDARY));
        canvas.FillRoundedRect({106, 16, 88, 88}, 16, Color32::From(Theme::PRIMARY));
        canvas.FillTriangle({206, 104}, {250, 16}, {294, 104}, Color32::From(Theme::DANGER));
        return canvas;
    });
    // The pivot lies 0.07 * 120 = 8.4 pixels above the bottom edge, about the middle of the
    // shadow, so the squash and stretch of ShowcaseMotion works from the ground. At 100 pixels a
    // unit the sprite is 3 by 1.2 world units.
    return texture ? Sprite::Whole(texture, {0.5f, 0.07f}) : Sprite{};
}

// Motion keeps plain pointers to the objects made here, so they must live for as long as it
// updates.
void BuildWorld(Scene& scene, ShowcaseMotion& motion) {
    GameObject& sky = scene.CreateObject("Sky");
    auto& skySprite = sky.AddComponent<SpriteRenderer>();
    skySprite.sprite = ThemeArt::Background();
    skySprite.sortingOrder = -100;
    if (skySprite.sprite.texture) {
        const Vector2 size = skySprite.sprite.WorldSize();
        // Dividing by the sprite's own size makes it cover 7.2 by 12.8 units whatever the
        // picture's resolution. A 72×128 texture is 0.72 by 1.28 units and is scaled by 10. The
        // two axes scale separately, so another aspect is stretched.
        sky.transform().SetLocalScale({7.2f / size.x, 12.8f / size.y, 1});
    }

    GameObject& shapes = scene.CreateObject("Shapes");
    shapes.transform().SetPosition({0, 2.15f, 0});
    shapes.AddComponent<SpriteRenderer>().sprite = ShapesSprite();
    motion.figure = &shapes.transform();

    GameObject& sparkle = scene.CreateObject("Sparkles");
    sparkle.transform().SetPosition({0, 2.8f, 0});
    auto& burst = sparkle.AddComponent<ParticleSystem>();
    burst.sprite = ThemeArt::Star();
    // ShowcaseMotion sets these bursts off. The longest lifetime, 1.2, is shorter than the 1.6
    // seconds between bursts, so one has faded before the next begins.
    burst.burstCount = 28;
    burst.speed = {2.2f, 4.5f};
    burst.lifetime = {0.7f, 1.2f};
    burst.gravity = {0, -5};
    burst.drag = 0.8f;
    burst.startColor = Color::White();
    burst.endColor = Color::Hex(0x9FD8FF, 0);
    burst.startSize = 0.3f;
    burst.endSize = 0.08f;
    burst.spin = {-240, 240};
    burst.sortingOrder = 5;
    motion.burst = &burst;

    GameObject& glow = scene.CreateObject("Glow");
    glow.transform().SetPosition({0, 2.6f, 0});
    auto& motes = glow.AddComponent<ParticleSystem>();
    // No burst here, just a steady looping stream that needs nothing from ShowcaseMotion. At 14 a
    // second and lifetimes of 1.2 to 2, about 17 to 28 motes are alive at once.
    motes.burstCount = 0;
    motes.emissionRate = 14;
    motes.loop = true;
    motes.direction = 90;
    motes.spread = 70;
    motes.speed = {0.4f, 1.0f};
    motes.gravity = {0, 0.3f};
    motes.emitRadius = 0.6f;
    motes.lifetime = {1.2f, 2.0f};
    motes.startColor = Color(1, 1, 1, 0.9f);
    motes.endColor = Color(0.7f, 0.9f, 1, 0);
    motes.startSize = 0.16f;
    motes.endSize = 0.02f;
    motes.sortingOrder = 4;
}

void BuildHud(GameObject& canvas) {
    Image& bar = Theme::Panel(canvas, "Hud", true);
    // The bar ends at 16 + 84 = 100, which leaves 18 above the title placed at 118.
    PlaceTop(bar.gameObject(), 16, {688, 84});
    struct Counter {
        const char* name;
        Sprite icon;
        Color tint;
        const char* amount;
        float x;
    };
    // Centres 340 apart with groups 300 wide leave a gap of 40 between the counters.
    const Counter counters[] = {{"Stars", ThemeArt::Star(), Theme::SWITCH_ON, "12,345,678", -170},
                                {"Boxes", ThemeArt::Rounded(), Theme::SECONDARY, "1,250", 170}};
    for (const Counter& counter : counters) {
        GameObject& group = Theme::Element(bar.gameObject(), counter.name);
        Theme::RectOf(group).sizeDelta = {300, 64};
        Theme::RectOf(group).anchoredPosition = {counter.x, 0};
        auto& icon = Theme::Element(group, "Icon").AddComponent<Image>();
        icon.sprite = counter.icon;
        icon.color = counter.tint;
        Theme::RectOf(icon.gameObject()).Place({0, 0.5f}, {52, 52}, {24, 0});
        Label& amount = Theme::Text(group, "Amount", counter.amount, Role::Hud);
        amount.alignment = TextAnchor::MiddleLeft;
        // The icon takes the first 24 + 52 = 76 units, so the amount starts at 90, clear of it.
        Theme::RectOf(amount.gameObject()).Stretch(90, 0, 0, 0);
    }
}

void BuildSwitchRow(GameObject& panel, const std::string& name, const std::string& caption, float top, bool on) {
    GameObject& row = Theme::Element(panel, name);
    PlaceTop(row, top, {INNER, 64});
    Label& label = Theme::Text(row, "Caption", caption, Role::Body);
    label.alignment = TextAnchor::MiddleLeft;
    // Keeps the right 140 units free for the switch, so a long caption does not run under it.
    Theme::RectOf(label.gameObject()).Stretch(0, 0, 140, 0);
    Toggle& toggle = Theme::Switch(row, "Switch", on);
    Theme::RectOf(toggle.gameObject()).Place({1, 0.5f}, Theme::SWITCH);
}

void BuildBars(GameObject& panel, ShowcaseMotion& motion) {
    GameObject& volumeRow = Theme::Element(panel, "Volume");
    PlaceTop(volumeRow, 356, {INNER, 56});
    Label& volumeCaption = Theme::Text(volumeRow, "Caption", "음량 Volume", Role::Body);
    volumeCaption.alignment = TextAnchor::MiddleLeft;
    // Leaves 340 on the right: the 330 wide bar and a gap of 10.
    Theme::RectOf(volumeCaption.gameObject()).Stretch(0, 0, 340, 0);
    Slider& volume = Theme::Bar(volumeRow, "Bar", Theme::SECONDARY, {330, Theme::BAR_HEIGHT});
    Theme::RectOf(volume.gameObject()).Place({1, 0.5f}, {330, Theme::BAR_HEIGHT});
    // This bar is for the user to move, while the progress bar below gets its value from
    // ShowcaseMotion.
    volume.interactable = true;
    volume.SetValue(0.7f);

    GameObject& progressRow = Theme::Element(panel, "Progress");
    PlaceTop(progressRow, 426, {INNER, 72});
    Slider& progress = Theme::Bar(progressRow, "Bar", Theme::DANGER, {490, 48});
    Theme::RectOf(progress.gameObject()).Place({0, 0.5f}, {490, 48});
    // Left empty because ShowcaseMotion writes the text on every update, together with the bar's
    // value.
    Label& progressText = Theme::Text(progress.gameObject(), "Value", "", Role::Small);
    Theme::RectOf(progressText.gameObject()).Stretch();
    progressText.color = Theme::TEXT_LIGHT;
    progressText.bold = true;
    progressText.outlineColor = Theme::OUTLINE;
    progressText.outlineWidth = 2;
    motion.progress = &progress;
    motion.progressText = &progressText;

    Image& timer = Theme::Box(progressRow, "Timer", Color::Hex(0x8A5CF0));
    // The bar's 490 and the timer's 72 leave 38 of the row's 600 between them.
    Theme::RectOf(timer.gameObject()).Place({1, 0.5f}, {72, 72});
    auto& star = Theme::Element(timer.gameObject(), "Star").AddComponent<Image>();
    star.sprite = ThemeArt::Star();
    star.color = Theme::TEXT_LIGHT;
    star.raycastTarget = false;
    Theme::RectOf(star.gameObject()).sizeDelta = {46, 46};
    auto& sweep = Theme::Element(timer.gameObject(), "Cooldown").AddComponent<Image>();
    // An inset of 6 on every side leaves a 60 by 60 shade in the 72 wide box, so a rim of the box
    // stays uncovered.
    Theme::RectOf(sweep.gameObject()).Stretch(6, 6, 6, 6);
    sweep.sprite = ThemeArt::Rounded();
    sweep.color = Color(0, 0, 0, 0.45f);
    // The fill amount ShowcaseMotion sets each frame is meant for this filled, radial type.
    sweep.type = Image::Type::Filled;
    sweep.fillMethod = Image::FillMethod::Radial360;
    sweep.raycastTarget = false;
    motion.cooldown = &sweep;
}

void BuildList(GameObject& panel) {
    Image& well = Theme::Box(panel, "ListWell", Theme::WELL);
    // At 632 wide the well reaches 16 past the contents on either side and stays 24 inside the
    // panel's edges.
    PlaceTop(well.gameObject(), 514, {INNER + 32, 256});
    Theme::ScrollList list = Theme::MakeScrollList(well.gameObject(), "List", 12, {12, 12, 12, 12});
    Theme::RectOf(list.scroll.gameObject()).Stretch(4, 4, 4, 4);
    struct Row {
        const char* title;
        const char* note;
        Sprite icon;
        Color tint;
        const char* price;
        Style style;
    };
    const Color white = Color::White();
    // Six rows of 104 are 624 high before any spacing, far more than the well's 256, so there is
    // something to scroll. Between them they use all four button styles.
    const Row rows[] = {
        {"첫째 줄 Row one", "한 줄 설명 · a one-line note", ThemeArt::Star(), Theme::SWITCH_ON, "1,200", Style::Primary},
        {"Row two", "A longer note shrinks to fit: 3.00% ⇒ 4.00%", ThemeArt::Rounded(), Theme::PRIMARY, "8,400",
         Style::Primary},
        {"셋째 줄 Row three", "파란 버튼 · a blue button", ThemeArt::Knob(), white, "FREE", Style::Secondary},
        {"Row four", "20:00 · 타이머 timer", ThemeArt::Star(), Theme::SECONDARY, "50", Style::Secondary},
        {"Row five", "꺼진 버튼 · a disabled button", ThemeArt::Rounded(), Theme::NEUTRAL, "MAX", Style::Neutral},
        {"Row six", "위험한 선택 · a dangerous choice", ThemeArt::Star(), Theme::DANGER, "GO", Style::Danger},
    };
    int index = 0;
    for (const Row& row : rows) {
        // Object names count from zero, Row0 to Row5, while the titles shown count from one.
        Image& box = Theme::Box(list.content.gameObject(), "Row" + std::to_string(index), Theme::ROW);
        Theme::RectOf(box.gameObject()).sizeDelta = {0, 104};
        auto& icon = Theme::Element(box.gameObject(), "Icon").AddComponent<Image>();
        icon.sprite = row.icon;
        icon.color = row.tint;
        Theme::RectOf(icon.gameObject()).Place({0, 0.5f}, {64, 64}, {18, 0});
        Label& title = Theme::Text(box.gameObject(), "Title", row.title, Role::Body);
        title.bold = true;
        title.alignment = TextAnchor::LowerLeft;
        title.wrap = false;
        title.bestFit = true;
        // Title and note share the 104 high row: the title keeps 52 free below and 8 above, the
        // note 10 below and 54 above, so a gap of 2 parts them. Both start at 98, past the icon's
        // 18 + 64 = 82, and stop 176 short of the right edge, where the button needs 150 + 14.
        Theme::RectOf(title.gameObject()).Stretch(98, 52, 176, 8);
        Label& note = Theme::Text(box.gameObject(), "Note", row.note, Role::Small);
        note.alignment = TextAnchor::UpperLeft;
        note.wrap = false;
        note.bestFit = true;
        Theme::RectOf(note.gameObject()).Stretch(98, 10, 176, 54);
        Button& buy = Theme::MakeButton(box.gameObject(), "Buy", row.price, row.style, {150, 76});
        Theme::RectOf(buy.gameObject()).Place({1, 0.5f}, {150, 76}, {-14, 0});
        // The style doubles as the state: the neutral row, the one marked MAX, is the disabled
        // one.
        buy.interactable = row.style != Style::Neutral;
        ++index;
    }
    // The rows must be laid out first: a normalised position is a share of the content's overflow,
    // which is known only once the content has its height.
    list.layout.Rebuild();
    list.scroll.SetVerticalNormalizedPosition(0.8f);
}

// From the panel's top the parts lie at 26 to 82 (heading), 98 to 194 (buttons), 206 to 342 (two
// switches), 356 to 412 (volume), 426 to 498 (progress) and 514 to 770 (list), which leaves 20 at
// the bottom.
void BuildPanel(GameObject& canvas, ShowcaseMotion& motion) {
    Image& panel = Theme::Panel(canvas, "Widgets");
    PlaceTop(panel.gameObject(), PANEL_TOP, {PANEL_WIDTH, PANEL_HEIGHT});
    GameObject& body = panel.gameObject();

    Label& heading = Theme::Text(body, "Heading", "위젯 Widgets", Role::Heading);
    PlaceTop(heading.gameObject(), 26, {INNER, 56});

    // Buttons 188 wide at steps of 204 stand 16 apart and reach from -298 to 298, just within the
    // 600 of the contents.
    const struct {
        const char* name;
        const char* caption;
        Style style;
        float x;
    } buttons[] = {{"Ok", "확인 OK", Style::Primary, -204},
                   {"Help", "도움말 Help", Style::Secondary, 0},
                   {"Cancel", "취소 Cancel", Style::Danger, 204}};
    for (const auto& b : buttons) {
        Button& button = Theme::MakeButton(body, b.name, b.caption, b.style, {188, 96});
        PlaceTop(button.gameObject(), 98, {188, 96}, b.x);
    }
    BuildSwitchRow(body, "Sound", "효과음 Sound effects", 206, true);
    // One step of 72 below the first switch: its height of 64 and a gap of 8.
    BuildSwitchRow(body, "PowerSave", "절전 모드 Power save", 206 + 72, false);
    BuildBars(body, motion);
    BuildList(body);
}

void BuildShowcase(Scene& scene) {
    GameObject& director = scene.CreateObject("Showcase");
    auto& motion = director.AddComponent<ShowcaseMotion>();
    BuildWorld(scene, motion);

    GameObject& canvasObject = scene.CreateObject("Canvas");
    // The canvas object fills its parent, so the top edge that PlaceTop measures from is the
    // canvas's own.
    canvasObject.AddComponent<RectTransform>().Stretch();
    canvasObject.AddComponent<Canvas>();
    BuildHud(canvasObject);
    Label& title = Theme::Text(canvasObject, "Title", "쇼케이스 Showcase", Role::Title);
    PlaceTop(title.gameObject(), 118, {680, 90});
    BuildPanel(canvasObject, motion);
}

}  // namespace

void RegisterShowcaseScene(Engine& engine) { engine.RegisterScene("Showcase", BuildShowcase); }

}  // namespace engine
