// The pointing hand of a new game: shown while an equal pair stands and nothing is held, gone for good
// after the first merge, never shown to a game that has merged before.
#include "game/field/DragHint.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/PointerInput.h"
#include "engine/store/StoreSystem.h"
#include "game/field/Unit.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

// Looked up in the scene on each call; the scene must contain a DragHint, since the result is
// dereferenced at once.
DragHint& Hint(MainSceneHarness& field) { return *field.scene().FindObjectOfType<DragHint>(); }

TEST(DragHintTest, ShowsTheFirstDragUntilTheFirstMerge) {
    MainSceneHarness field;
    field.PauseSpawning();
    DragHint& hint = Hint(field);
    Unit& first = field.PlaceUnit(0, {-2, -3, 0});
    field.RunFrames(2);
    EXPECT_FALSE(hint.IsShowing()) << "one hero alone has nothing to merge with";

    // The same number as the first hero, which makes the equal pair the hint waits for.
    Unit& second = field.PlaceUnit(0, {1.5f, -1, 0});
    field.RunFrames(2);
    EXPECT_TRUE(hint.IsShowing());
    engine::PointerInput& pointer = engine::PointerInput::Instance();
    // The press is aimed half a unit above the hero's position, and the drop below uses the same
    // offset on the partner.
    const engine::Vector2 grip = MainSceneHarness::ToScreen(first.transform().position() + engine::Vector3{0, 0.5f, 0});
    pointer.PointerDown(grip);
    pointer.PointerMove(grip + engine::Vector2{30, 0});
    field.RunFrames(1);
    EXPECT_FALSE(hint.IsShowing()) << "the hand steps aside while the player holds a hero";

    const engine::Vector2 drop = MainSceneHarness::ToScreen(second.transform().position() + engine::Vector3{0, 0.5f, 0});
    pointer.PointerMove(drop);
    pointer.PointerUp(drop);
    field.RunFrames(2);
    EXPECT_TRUE(hint.IsDone());
    // The merge is also written to the store, not just remembered by this object.
    EXPECT_EQ(engine::StoreSystem::Store().GetInt(DragHint::DONE_KEY, 0), 1);
    // A fresh equal pair is needed here: without one the hand would stay hidden anyway and the
    // check would prove nothing.
    field.PlaceUnit(0, {-2, -3, 0});
    field.PlaceUnit(0, {2, -3, 0});
    field.RunFrames(2);
    EXPECT_FALSE(hint.IsShowing()) << "gone for good after the first merge";
}

TEST(DragHintTest, AGameThatHasMergedBeforeNeverShowsIt) {
    PersistentData record;
    // Two found heroes in the record are what mark this game as having merged; DONE_KEY is not set
    // by the test.
    record.HeroProfiles = {{.Found = true}, {.Found = true}};
    MainSceneHarness field({.record = record});
    field.PauseSpawning();
    field.PlaceUnit(0, {-2, -3, 0});
    field.PlaceUnit(0, {1.5f, -1, 0});
    field.RunFrames(2);
    EXPECT_FALSE(Hint(field).IsShowing());
}

}  // namespace
}  // namespace game
