/*
 * Checks the ready-made widgets of Theme by look and behaviour together. A test builds a widget
 * under one canvas, draws a frame, and counts pixels near a theme colour; taps and engine steps
 * then drive the widget, and its callbacks or members are read. Widgets not given a place sit
 * around the screen centre (360, 640), which is where the taps go. The last test does without a
 * renderer.
 */
#include "engine/theme/Theme.h"

#include "engine/theme/SwitchLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/graphics/HeadlessFrame.h"

namespace engine::testing {
namespace {

class ThemeTest : public HeadlessFrame {
protected:
    // Makes the canvas on the first call and returns the same one afterwards, so a test can add
    // several widgets to it. The scene owns the object; root_ just points to it.
    GameObject& Root() {
        if (!root_) root_ = &MakeCanvas().gameObject();
        return *root_;
    }
    GameObject* root_ = nullptr;
};

TEST_F(ThemeTest, ButtonShowsItsColourAndCaptionAndClicks) {
    Button& button = Theme::MakeButton(Root(), "Ok", "확인 OK", Theme::ButtonStyle::Danger);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    EXPECT_EQ(Theme::CaptionOf(button).text(), "확인 OK");
    Frame();
    // Centred: 300×100 around the middle of the screen; the face is tinted red, the caption white.
    EXPECT_GT(CountColour({220, 600, 280, 30}, Color32::From(Theme::DANGER), 40), 2000);
    EXPECT_GT(CountColour({220, 610, 280, 60}, Color32(255, 255, 255), 30), 80);
    // The face is 300 wide around x = 360 and so begins at 210; this point is just outside it.
    EXPECT_TRUE(IsBackground(205, 640));
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ThemeTest, SwitchGlidesToItsStateAndReportsChanges) {
    Toggle& toggle = Theme::Switch(Root(), "Sound", true);
    auto* look = toggle.gameObject().GetComponent<SwitchLook>();
    ASSERT_NE(look, nullptr);
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Frame();
    EXPECT_FLOAT_EQ(look->position(), 1) << "shows its first state at once";
    // A lambda, so that each use reads the knob's present place as it glides.
    const auto knobX = [&] { return look->knob->anchoredPosition.x; };
    EXPECT_GT(knobX(), 0);

    Tap({360, 640});
    EXPECT_EQ(changes, std::vector<bool>{false});
    Frame();
    EXPECT_GT(look->position(), 0) << "glides rather than jumps";
    EXPECT_LT(look->position(), 1);
    // Enough for the rest of the glide; 0 is the off end and 1 the on end.
    engine.Step(0.2f);
    EXPECT_FLOAT_EQ(look->position(), 0);
    EXPECT_LT(knobX(), 0);
    Frame();
    EXPECT_GT(CountColour({310, 620, 100, 40}, Color32::From(Theme::SWITCH_OFF), 20), 500);
}

TEST_F(ThemeTest, BarFillShowsItsValue) {
    Slider& bar = Theme::Bar(Root(), "Progress", Theme::DANGER, {400, 40});
    const Color32 fill = Color32::From(Theme::DANGER);
    bar.SetValue(0.5f);
    Frame();
    // The 400 by 40 bar spans x 160 to 560. Each probe covers 200 by 20 = 4000 pixels of one half,
    // with slack left for the bar's edges and rounding.
    const int left = CountColour({160, 630, 200, 20}, fill, 40), right = CountColour({360, 630, 200, 20}, fill, 40);
    EXPECT_GT(left, 3000);
    EXPECT_LT(right, 300);
    bar.SetValue(1);
    Frame();
    EXPECT_GT(CountColour({360, 630, 190, 20}, fill, 40), 3000);
    bar.SetValue(0);
    Frame();
    EXPECT_EQ(CountColour({160, 620, 400, 40}, fill, 40), 0);
}

TEST_F(ThemeTest, ScrollListStacksRowsAndScrolls) {
    Theme::ScrollList list = Theme::MakeScrollList(Root(), "List", 10, {10, 10, 10, 10});
    // Centred on y = 640, a height of 400 spans 440 to 840; the probes at 435 and 845 lie 5 pixels
    // outside.
    Theme::RectOf(list.scroll.gameObject()).sizeDelta = {600, 400};
    for (int i = 0; i < 8; ++i) {
        Image& row = Theme::Box(list.content.gameObject(), "Row", Theme::ROW);
        Theme::RectOf(row.gameObject()).sizeDelta = {0, 90};
    }
    // Lays the rows out at once, because the sizes are read before the first Frame.
    list.layout.Rebuild();
    EXPECT_FLOAT_EQ(list.content.sizeDelta.y, 10 + 8 * 90 + 7 * 10 + 10);
    EXPECT_FLOAT_EQ(list.scroll.ScrollableHeight(), 810 - 400);
    Frame();
    EXPECT_TRUE(IsBackground(360, 435)) << "nothing of the list above its view";
    EXPECT_FALSE(IsBackground(360, 450));
    EXPECT_TRUE(IsBackground(360, 845)) << "nor below it";
    // Far more than the 410 pixels available, so the list must stop at its bottom, position 0.
    ui->Scroll({360, 640}, -100);
    EXPECT_FLOAT_EQ(list.scroll.verticalNormalizedPosition(), 0);
}

TEST_F(ThemeTest, BackdropAndTextPresets) {
    Image& backdrop = Theme::Backdrop(Root());
    EXPECT_TRUE(backdrop.raycastTarget);
    Label& hud = Theme::Text(Root(), "Gold", "1,234", Theme::TextRole::Hud);
    EXPECT_TRUE(hud.bold);
    EXPECT_GT(hud.outlineWidth, 0) << "numbers over the game keep an outline";
    Label& body = Theme::Text(Root(), "Body", "본문", Theme::TextRole::Body);
    EXPECT_GE(body.fontSize, 28) << "readable at arm's length";
}

// Uses a bare Engine and not the fixture, so the canvas root is put together by hand and no sprite
// textures exist.
TEST(ThemeWithoutRendererTest, FactoriesWorkWithoutDrawing) {
    Engine engine;
    GameObject& root = engine.scene().CreateObject("Canvas");
    root.AddComponent<RectTransform>().Stretch();
    root.AddComponent<Canvas>();
    Image& panel = Theme::Panel(root, "Panel");
    EXPECT_EQ(panel.sprite.texture, nullptr);
    EXPECT_EQ(panel.color, Theme::PANEL) << "a plain box in the panel's colour";
    Toggle& toggle = Theme::Switch(root, "Switch");
    // The switch starts off here, so one press turns it on, and half a second lets the glide
    // finish.
    toggle.Press();
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(toggle.gameObject().GetComponent<SwitchLook>()->position(), 1);
}

}  // namespace
}  // namespace engine::testing
