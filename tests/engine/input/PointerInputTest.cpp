/*
 * Feeds pointer presses, moves and releases to PointerInput and compares the messages its targets
 * receive. Recorders write into one shared list, so a test sees the order across objects as well
 * as the messages themselves. A press picks its target from the raycasters by priority, with the
 * world's areas among them. That target then keeps the drag until the release, wherever the
 * pointer goes. Screen y grows downwards and world y upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PointerInput.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// Logs each message as "name.what". It is a component so that it can sit beside a collider, which
// is how a press in the world finds it.
class Recorder : public Component, public PointerHandler {
public:
    Recorder(Events& events, std::string name) : events_(events), name_(std::move(name)) {}
    std::vector<PointerEvent> drags;

    void OnPointerDown(const PointerEvent&) override { Add("down"); }
    void OnPointerUp(const PointerEvent&) override { Add("up"); }
    void OnPointerClick(const PointerEvent&) override { Add("click"); }
    // The begin event goes into `drags` too, so that list is one longer than the number of "drag"
    // messages.
    void OnBeginDrag(const PointerEvent& event) override {
        Add("begin");
        drags.push_back(event);
    }
    void OnDrag(const PointerEvent& event) override {
        Add("drag");
        drags.push_back(event);
    }
    void OnEndDrag(const PointerEvent&) override { Add("end"); }

private:
    void Add(const char* what) { events_.push_back(name_ + "." + what); }
    Events& events_;
    std::string name_;
};

// Claims the top half of the screen for the interface.
class TopHalfRaycaster : public PointerRaycaster {
public:
    explicit TopHalfRaycaster(PointerHandler* handler, int priority = 100) : handler_(handler), priority_(priority) {}
    PointerHit Raycast(Vector2 screen) override {
        if (screen.y >= 640) return PointerHit::Miss();
        // A null handler still claims the spot: the press is blocked and reaches nobody, which
        // differs from a miss, where the search goes on.
        return handler_ ? PointerHit::On(*handler_) : PointerHit::Blocked();
    }
    int Priority() const override { return priority_; }

private:
    PointerHandler* handler_;
    int priority_;
};

// The default view: screen (360, 640) is the world origin, 100 pixels a unit.
constexpr Vector2 CENTRE{360, 640};

class PointerInputTest : public testing::Test {
protected:
    // The quiet setting is static and outlasts the fixture, so TearDown has to switch it back for
    // later tests.
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }

    // Makes a one-unit target, which is 100 × 100 pixels around its position in the default view.
    Recorder& Hero(const std::string& name, Vector3 position, int sortingOrder = 0) {
        auto& object = engine.scene().CreateObject(name);
        object.transform().SetPosition(position);
        auto& collider = object.AddComponent<BoxCollider2D>();
        collider.size = {1, 1};
        collider.sortingOrder = sortingOrder;
        return object.AddComponent<Recorder>(events, name);
    }
    void Tap(Vector2 at) {
        input.PointerDown(at);
        input.PointerUp(at);
    }

    Engine engine;
    // Initialised from `engine`, so it must stay declared after it.
    PointerInput& input = engine.AddSystem<PointerInput>();
    Events events;
};

TEST_F(PointerInputTest, DragGoesToTheTopmostAreaAndKeepsItsTargetPastThreshold) {
    Hero("back", {0, 0, 0}, 0);
    // Spans x −0.3 to 0.7, so both areas lie under the centre and the sorting order decides.
    Recorder& front = Hero("front", {0.2f, 0, 0}, 1);
    input.PointerDown(CENTRE);
    // The length is √(36 + 25) ≈ 7.8, while the 9 pixels of the next move are enough. That move
    // sends both "begin" and the first "drag".
    input.PointerMove(CENTRE + Vector2{6, 5});  // 7.8 px: not yet a drag
    EXPECT_FALSE(input.IsDragging());
    input.PointerMove(CENTRE + Vector2{9, 0});
    input.PointerMove(CENTRE + Vector2{300, -500});  // far outside both areas
    input.PointerUp(CENTRE + Vector2{300, -500});
    EXPECT_EQ(events, (Events{"front.down", "front.begin", "front.drag", "front.drag", "front.end", "front.up"}));
    ASSERT_EQ(front.drags.size(), 3u);
    const PointerEvent& last = front.drags.back();
    EXPECT_EQ(last.pressPosition, CENTRE);
    // Screen (660, 140) is 300 pixels right of the centre and 500 above it: world (3, 5).
    EXPECT_NEAR(last.worldPosition.x, 3, 1e-4f);
    EXPECT_NEAR(last.worldPosition.y, 5, 1e-4f);
    EXPECT_NEAR(last.pressWorldPosition.x, 0, 1e-4f);
    // The delta counts from the previous move, not from the press: 300 − 9 = 291 across and −500
    // up.
    EXPECT_EQ(last.delta, (Vector2{291, -500}));
    EXPECT_FALSE(input.IsPressed());
    EXPECT_EQ(input.PressTarget(), nullptr);
}

TEST_F(PointerInputTest, ClickNeedsAReleaseWithoutDragOverThePressedTarget) {
    Hero("hero", {0, 0, 0});
    Hero("other", {2, 0, 0});
    Tap(CENTRE);
    input.PointerDown(CENTRE);
    // The pressed hero still gets its "up", but no click, and the other hero hears nothing.
    input.PointerUp(CENTRE + Vector2{200, 0});  // released over the other hero
    input.PointerDown(CENTRE);
    // 20 pixels start a drag yet stay within the hero's 50-pixel half width, so it is the drag,
    // not the place, that rules out the click.
    input.PointerMove(CENTRE + Vector2{20, 0});
    input.PointerUp(CENTRE);                    // dragged away and back
    EXPECT_EQ(events, (Events{"hero.down", "hero.up", "hero.click", "hero.down", "hero.up", "hero.down", "hero.begin",
                              "hero.drag", "hero.end", "hero.up"}));
}

TEST_F(PointerInputTest, DisabledAreasAndAreasWithoutHandlersLetThePointerThrough) {
    Hero("under", {0, 0, 0}, 0);
    Recorder& disabled = Hero("disabled", {0, 0, 0}, 5);
    disabled.gameObject().GetComponent<BoxCollider2D>()->SetEnabled(false);
    auto& plain = engine.scene().CreateObject("plain").AddComponent<BoxCollider2D>();
    // Lies on top by order, but has no handler, so the press passes to the hero below.
    plain.sortingOrder = 9;
    Tap(CENTRE);
    EXPECT_EQ(events, (Events{"under.down", "under.up", "under.click"}));
}

TEST_F(PointerInputTest, DisablingTheHitAreaMidDragKeepsTheDragAndHidesItFromDrops) {
    Recorder& dragged = Hero("dragged", {0, 0, 0}, 5);
    Recorder& target = Hero("target", {1, 0, 0});
    auto* area = dragged.gameObject().GetComponent<BoxCollider2D>();
    input.PointerDown(CENTRE);
    input.PointerMove(CENTRE + Vector2{10, 0});
    // The drag belongs to the handler found at the press, so losing the area does not interrupt
    // it.
    area->SetEnabled(false);  // as a hero does when picked up
    // Puts the dragged hero exactly over the target. With its area off, the query for that point
    // finds only the target.
    dragged.transform().SetPosition({1, 0, 0});
    input.PointerMove(CENTRE + Vector2{100, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 0}), (std::vector<BoxCollider2D*>{target.gameObject().GetComponent<BoxCollider2D>()}));
    input.PointerUp(CENTRE + Vector2{100, 0});
    EXPECT_EQ(events, (Events{"dragged.down", "dragged.begin", "dragged.drag", "dragged.drag", "dragged.end", "dragged.up"}));
}

TEST_F(PointerInputTest, InterfaceRaycasterComesBeforeTheWorld) {
    // Lies under the tapped point, so it would answer if the world were asked first.
    Hero("world", {0, 3, 0});  // screen (360, 340): in the interface's half
    // Has no collider, so the press can reach it only through the raycaster.
    auto& widget = engine.scene().CreateObject("widget").AddComponent<Recorder>(events, "widget");
    TopHalfRaycaster interface(&widget);
    input.AddRaycaster(interface);
    Tap({360, 340});
    Tap(CENTRE + Vector2{0, 300});  // the lower half: nothing there
    EXPECT_EQ(events, (Events{"widget.down", "widget.up", "widget.click"}));
}

TEST_F(PointerInputTest, RaycastersBlockByPriorityAndLeaveWhenDestroyed) {
    Hero("world", {0, 3, 0});
    {
        // The inner scope ends this raycaster's life before the last tap. If it were still
        // registered then, it would block that tap as well.
        TopHalfRaycaster blocker(nullptr);  // a picture over the world, with no handler
        input.AddRaycaster(blocker);
        Tap({360, 340});
        EXPECT_TRUE(events.empty());
    }
    // One below the world's priority: the hero is found first, so this blocker is not in its way.
    TopHalfRaycaster below(nullptr, PointerRaycaster::WORLD_PRIORITY - 1);
    input.AddRaycaster(below);
    Tap({360, 340});
    EXPECT_EQ(events, (Events{"world.down", "world.up", "world.click"}));
}

struct MidDragCase {
    const char* name;
    // Takes the lambdas below as plain function pointers, so they cannot capture anything.
    void (*end)(GameObject&);
};

TEST_F(PointerInputTest, TargetDestroyedOrDeactivatedMidDragGetsNothingMore) {
    const MidDragCase cases[] = {
        {"destroyed", [](GameObject& object) { object.Destroy(); }},
        {"deactivated", [](GameObject& object) { object.SetActive(false); }},
        {"handler disabled", [](GameObject& object) { object.GetComponent<Recorder>()->SetEnabled(false); }},
    };
    for (const MidDragCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Recorder& hero = Hero("hero", {0, 0, 0}, 1);
        input.PointerDown(CENTRE);
        // Starts the drag, so the target is lost with "begin" and "drag" sent but "end" and "up"
        // still due.
        input.PointerMove(CENTRE + Vector2{20, 0});
        c.end(hero.gameObject());
        // Lets a destruction take effect before the pointer moves on.
        engine.RunFrames(1);
        input.PointerMove(CENTRE + Vector2{40, 0});
        input.PointerUp(CENTRE + Vector2{40, 0});
        // The list stops at the first drag: neither "end" nor "up" is sent to a target that has
        // gone.
        EXPECT_EQ(events, (Events{"hero.down", "hero.begin", "hero.drag"}));
        EXPECT_EQ(input.PressTarget(), nullptr);
        // In two of the cases the hero is still in the scene. It is cleared, with a frame to
        // finish, so that the next case starts empty.
        for (GameObject* left : engine.scene().RootObjects()) left->Destroy();
        engine.RunFrames(1);
    }
    // Shows that the broken-off drags leave nothing behind: a new target gets a full click.
    Hero("next", {0, 0, 0});
    events.clear();
    Tap(CENTRE);
    EXPECT_EQ(events, (Events{"next.down", "next.up", "next.click"}));
}

TEST_F(PointerInputTest, CancelEndsTheDragWithoutAClick) {
    Hero("hero", {0, 0, 0});
    input.PointerDown(CENTRE);
    input.PointerMove(CENTRE + Vector2{20, 0});
    // Pausing comes in the middle of the drag. Although the pointer is then released on the spot
    // where it was pressed, "end" and "up" must arrive just once and without a click.
    engine.SetApplicationPaused(true);
    input.PointerUp(CENTRE);
    EXPECT_EQ(events, (Events{"hero.down", "hero.begin", "hero.drag", "hero.end", "hero.up"}));
}

TEST_F(PointerInputTest, WorldPositionsComeThroughTheMainCamera) {
    auto& camera = engine.scene().CreateObject("camera").AddComponent<Camera>();
    // The screen centre now shows world x = 10, so 50 pixels to the right is 10.5, on the hero,
    // and 100 pixels is 11.
    camera.transform().SetPosition({10, 0, -10});
    Recorder& hero = Hero("hero", {10.5f, 0, 0});
    input.PointerDown(CENTRE + Vector2{50, 0});
    input.PointerMove(CENTRE + Vector2{100, 0});
    // One move passed the threshold and sent "begin" and "drag". Even the first of them carries
    // the position of the move, with the press position kept apart.
    ASSERT_EQ(hero.drags.size(), 2u);
    EXPECT_NEAR(hero.drags[0].worldPosition.x, 11, 1e-4f);
    EXPECT_NEAR(hero.drags[0].pressWorldPosition.x, 10.5f, 1e-4f);
}

}  // namespace
