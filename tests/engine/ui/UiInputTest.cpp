/*
 * Tests how pointer input finds its way through the interface to buttons, toggles, sliders, lists
 * and the world behind them. A test lays out elements by screen rectangle, sends presses, moves
 * and releases or a wheel turn, and checks counters raised by the handlers. The topmost graphic
 * that catches the pointer decides who gets a press, and moving too far turns a press into a drag.
 */
#include "engine/ui/UiInput.h"

#include <numeric>

#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/graphics/HeadlessFrame.h"

namespace engine::testing {
namespace {

// Stands for something in the game world: it counts the presses that reach its object's collider
// past the interface.
class WorldTarget : public Component, public PointerHandler {
public:
    int presses = 0;
    void OnPointerDown(const PointerEvent&) override { ++presses; }
};

class UiInputTest : public HeadlessFrame {
protected:
    // The listener keeps a reference to clicks, so the counter has to outlive the last tap on the
    // button.
    Button& MakeButton(Transform& parent, Rect screen, int& clicks, const std::string& name = "Button") {
        Image& face = MakeImage(parent, screen, Color::White(), name);
        auto& button = face.gameObject().AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // A scroll view at (100, 200) 300×300 with ten 100-high rows, each a button.
    ScrollRect& MakeList(std::vector<int>& clicks) {
        Canvas& canvas = MakeCanvas();
        GameObject& view = MakeElement(canvas.transform(), {100, 200, 300, 300}, "View");
        view.AddComponent<Image>().color = Color(0.2f, 0.2f, 0.2f);
        auto& scroll = view.AddComponent<ScrollRect>();
        // Without a glide the list stays where the release left it, so offsets can be checked
        // straight away.
        scroll.inertia = false;
        GameObject& content = scene->CreateObject("Content", &view.transform());
        auto& rect = content.AddComponent<RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
        rect.sizeDelta = {0, 0};
        auto& layout = content.AddComponent<VerticalLayoutGroup>();
        layout.fitContentHeight = true;
        // Sized before the listeners are added: each looks up its entry in the caller's vector
        // when clicked, so the vector must keep its ten elements and stay alive.
        clicks.assign(10, 0);
        for (int i = 0; i < 10; ++i) {
            GameObject& row = scene->CreateObject("Row" + std::to_string(i), &content.transform());
            row.AddComponent<RectTransform>().sizeDelta = {0, 100};
            row.AddComponent<Image>();
            row.AddComponent<Button>().onClick.AddListener([&clicks, i] { ++clicks[size_t(i)]; });
        }
        scroll.content = &rect;
        // Gives the rows their places now, so a test can scroll or tap before drawing a frame.
        layout.Rebuild();
        return scroll;
    }
};

TEST_F(UiInputTest, PressReachesTheTopmostOfOverlappingButtons) {
    Canvas& low = MakeCanvas(0, "Low");
    Canvas& high = MakeCanvas(1, "High");
    int under = 0, over = 0, overCanvas = 0;
    MakeButton(low.transform(), {100, 100, 200, 200}, under, "Under");
    MakeButton(low.transform(), {150, 150, 200, 200}, over, "Over");  // later sibling: on top
    // (200, 200) lies in both buttons, which overlap from 150 to 300; (120, 120) lies in the lower
    // one alone.
    Tap({200, 200});
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
    Tap({120, 120});
    EXPECT_EQ(under, 1);

    MakeButton(high.transform(), {0, 0, 250, 250}, overCanvas, "OnHigherCanvas");
    // The same point as before, now covered by the higher canvas; the count of over stays at 1
    // because a press goes to one button.
    Tap({200, 200});
    EXPECT_EQ(overCanvas, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(UiInputTest, ClickNeedsReleaseOverTheSameButtonWithoutDragging) {
    Canvas& canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(canvas.transform(), {100, 100, 100, 100}, a, "A");
    MakeButton(canvas.transform(), {300, 100, 100, 100}, b, "B");
    pointer->PointerDown({150, 150});
    pointer->PointerUp({350, 150});
    EXPECT_EQ(a + b, 0) << "released over another button";

    pointer->PointerDown({150, 150});
    pointer->PointerMove({190, 150});  // beyond the drag threshold and back
    // Coming back to the starting point does not undo the drag; it lasts until the release.
    pointer->PointerMove({150, 150});
    pointer->PointerUp({150, 150});
    EXPECT_EQ(a, 0) << "a drag is no click";

    pointer->PointerDown({150, 150});
    pointer->PointerMove({153, 151});  // a finger's wobble
    pointer->PointerUp({153, 151});
    EXPECT_EQ(a, 1);
}

TEST_F(UiInputTest, NonInteractableButtonNeitherClicksNorLetsThePressThrough) {
    Canvas& canvas = MakeCanvas();
    int behind = 0, clicks = 0;
    MakeButton(canvas.transform(), {100, 100, 300, 300}, behind, "Behind");
    Button& button = MakeButton(canvas.transform(), {150, 150, 100, 100}, clicks);
    // The button still catches the press, so the one behind must not be clicked in its place.
    button.interactable = false;
    Tap({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(button.IsPressed());
    button.interactable = true;
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, GraphicsThatDoNotCatchThePointerLetItThrough) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas.transform(), {100, 100, 300, 300}, clicks);
    auto& caption = MakeElement(canvas.transform(), {100, 100, 300, 300}).AddComponent<Label>();
    caption.SetText("over the button");  // labels do not catch the pointer
    Image& glass = MakeImage(canvas.transform(), {100, 100, 300, 300}, Color::Clear());
    // An Image catches the pointer unless this is cleared; the next test relies on that default.
    glass.raycastTarget = false;
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, BackdropKeepsTheWorldBeneathFromThePointer) {
    GameObject& hero = scene->CreateObject("Hero");
    // The hero stands at the world's origin, which appears at the screen centre, so a tap at (360,
    // 640) hits this collider.
    hero.AddComponent<BoxCollider2D>().size = {2, 2};
    auto& target = hero.AddComponent<WorldTarget>();
    Tap({360, 640});
    EXPECT_EQ(target.presses, 1) << "nothing in the way yet";

    Canvas& canvas = MakeCanvas();
    // Has no button or handler of its own: being a graphic in the way is enough to stop the press.
    Image& backdrop = MakeImage(canvas.transform(), {0, 0, 720, 1280}, Color(0, 0, 0, 0.5f), "Backdrop");
    Tap({360, 640});
    EXPECT_EQ(target.presses, 1);

    backdrop.gameObject().SetActive(false);
    Tap({360, 640});
    EXPECT_EQ(target.presses, 2);
}

TEST_F(UiInputTest, ToggleFlipsOnClickAndSettingItsStateAgainCallsNoHandler) {
    Canvas& canvas = MakeCanvas();
    Image& track = MakeImage(canvas.transform(), {100, 100, 120, 60}, Color::White());
    auto& toggle = track.gameObject().AddComponent<Toggle>();
    Image& knob = MakeImage(track.transform(), {160, 100, 60, 60}, Color::Black());
    toggle.checkmark = &knob.gameObject();
    // Sets the state before a listener exists and brings the checkmark in line with it: the knob's
    // object is active while the toggle is on.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(knob.gameObject().activeSelf());
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    toggle.SetIsOn(false);
    EXPECT_TRUE(changes.empty());
    Tap({130, 130});
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(knob.gameObject().activeSelf());
    toggle.SetIsOn(true);
    EXPECT_EQ(changes.size(), 1u);
    Tap({190, 130});  // on the knob, a child of the toggle
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UiInputTest, InteractableSliderFollowsThePointerAndOthersIgnoreIt) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& row = MakeButton(canvas.transform(), {100, 100, 400, 100}, clicks, "Row");
    Image& bar = MakeImage(row.transform(), {100, 100, 400, 40}, Color::White(), "Bar");
    // Not interactable unless told so, which lets the press go on to the row button around it.
    auto& slider = bar.gameObject().AddComponent<Slider>();
    slider.SetValue(0.5f);
    Tap({400, 120});
    EXPECT_EQ(clicks, 1) << "a health bar does not take presses from the row it sits on";
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);

    slider.interactable = true;
    pointer->PointerDown({200, 120});
    // The bar starts at x = 100 and is 400 wide: (200 - 100) / 400 = 0.25. At x = 600 the sum is
    // 1.25, held at 1.
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    pointer->PointerMove({600, 120});
    EXPECT_FLOAT_EQ(slider.value(), 1);
    pointer->PointerUp({600, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, DragStartedOnAButtonInAListScrollsTheListWithoutClicking) {
    std::vector<int> clicks;
    ScrollRect& list = MakeList(clicks);
    Frame();
    // The finger goes up by 150 from a row's button. The list takes the drag over, so no row may
    // count a click.
    Drag({250, 450}, {250, 300});
    EXPECT_EQ(std::accumulate(clicks.begin(), clicks.end(), 0), 0);
    EXPECT_NEAR(list.content->anchoredPosition.y, 150, 12) << "the content followed the finger, less the threshold";
    EXPECT_FALSE(list.IsDragging());

    Frame();
    Tap({250, 220});  // 150 scrolled: row 1 (rows are 100 high) now spans 150..250 on the screen
    EXPECT_EQ(clicks[1], 1);
}

TEST_F(UiInputTest, ButtonsScrolledOutOfTheViewCannotBePressed) {
    int below = 0;
    Canvas& under = MakeCanvas(-1, "Under");
    // Lies right under the view, which ends at y = 500, on a canvas below the list's; a press
    // there should fall through to it.
    MakeButton(under.transform(), {100, 500, 300, 100}, below, "Below");
    std::vector<int> clicks;
    MakeList(clicks).SetVerticalNormalizedPosition(1);
    Tap({250, 550});  // row 3 lies here, on a higher canvas, but outside the view's mask
    EXPECT_EQ(clicks[3], 0);
    EXPECT_EQ(below, 1);
}

TEST_F(UiInputTest, WheelScrollsTheListUnderThePointerWithinItsEnds) {
    std::vector<int> clicks;
    ScrollRect& list = MakeList(clicks);
    list.scrollSensitivity = 100;
    // x = 600 is right of the view, which ends at 400, so nothing takes the wheel and the call
    // returns false.
    EXPECT_FALSE(ui->Scroll({600, 300}, -1)) << "no list there";
    // Two notches down at a sensitivity of 100 move the content by 200.
    EXPECT_TRUE(ui->Scroll({250, 300}, -2));
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 200);
    ui->Scroll({250, 300}, -100);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 700) << "a thousand high, three hundred shown";
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 0);
    ui->Scroll({250, 300}, 100);
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace engine::testing
