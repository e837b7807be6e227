/*
 * Checks which parts of a window RedrawPlanner chooses to draw again when some rectangles of it
 * changed. LayeredFrame builds a draw list by hand, Choose weighs it against the changed
 * rectangles, and the chosen parts and their steps are then read back from the same planner. A
 * chosen set must hold every changed rectangle and keep its set-ups within MOST_SET_UPS, or within
 * the whole frame's count where that is greater.
 */
#include "engine/render/RedrawPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr SDL_Point WINDOW{450, 800};

// A frame of `layers` see-through pictures over all of an opaque backdrop, each its own texture:
// every part of it, however small, is drawn in a set-up a layer.
class LayeredFrame {
public:
    // The renderer is here to make textures; the commands go straight into list_ and nothing is
    // drawn.
    explicit LayeredFrame(int layers) : renderer_(Renderer::CreateHeadless()) {
        DrawCommand backdrop;
        backdrop.blend = false;
        backdrop.colour = Color32(20, 30, 40);
        backdrop.destination = {0, 0, float(WINDOW.x), float(WINDOW.y)};
        backdrop.clip = {0, 0, WINDOW.x, WINDOW.y};
        list_.Add(backdrop);
        for (int i = 0; i < layers; ++i) {
            textures_.push_back(renderer_->CreateTexture(PixelCanvas(8, 8, Color32(uint8_t(i * 9), 90, 200, 60)),
                                                         TextureFilter::Nearest));
            // The copy keeps the backdrop's destination and clip, so every layer covers the whole
            // window and no part of it can escape a layer.
            DrawCommand layer = backdrop;
            layer.kind = DrawCommand::Kind::Copy;
            layer.blend = true;
            layer.colour = Color32(255, 255, 255);
            layer.texture = textures_.back();
            layer.source = {0, 0, 8, 8};
            list_.Add(layer);
        }
    }
    const DrawList& List() const { return list_; }

private:
    // Members are destroyed in reverse order, so the list and the textures go before the renderer
    // that made them.
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::shared_ptr<Texture>> textures_;
    DrawList list_;
};

// Sixteen small spots apart, as a new hero's confetti leaves them.
std::vector<SDL_Rect> spotsApart() {
    std::vector<SDL_Rect> spots;
    // Four columns and four rows: spot 5 lies at 120, 230 and the last, spot 15, at 320, 610, all
    // inside the window.
    for (int i = 0; i < 16; ++i) spots.push_back({20 + 100 * (i % 4), 40 + 190 * (i / 4), 14, 10});
    return spots;
}

// The spot must fit inside a single chosen area, edges included; one split between two areas does
// not count.
bool heldByOne(const RedrawPlanner& planner, const SDL_Rect& spot) {
    for (size_t i = 0; i < planner.ChosenCount(); ++i) {
        const SDL_Rect& area = planner.Chosen(i).area;
        if (spot.x >= area.x && spot.y >= area.y && spot.x + spot.w <= area.x + area.w && spot.y + spot.h <= area.y + area.h) {
            return true;
        }
    }
    return false;
}

// Uses a planner of its own, so the choice held by the planner under test is left alone.
size_t wholeSetUps(const DrawList& list) {
    RedrawPlanner whole;
    whole.ChooseWhole(list, WINDOW);
    return whole.ChosenSetUps();
}

TEST(RedrawPlannerTest, KeepsAPresentsSetUpsWithinTheBoundOrTheWholeFramesAndDrawsEveryChange) {
    struct Case {
        const char* what;
        int layers;
        std::vector<SDL_Rect> changed;
        size_t parts;  // drawn in this many parts; 0: fewer than changed, more than one
    };
    const std::vector<Case> cases{
        {"few spots over few layers: each on its own", 3, {{10, 10, 20, 20}, {300, 600, 20, 20}}, 2},
        {"many spots over few layers: each on its own", 1, spotsApart(), 16},
        {"many spots over many layers: joined until within the bound", 5, spotsApart(), 0},
        {"a frame whole over the bound: never more than the whole frame", RedrawPlanner::MOST_SET_UPS + 10, spotsApart(), 1},
    };
    for (const Case& c : cases) {
        const LayeredFrame frame(c.layers);
        RedrawPlanner planner;
        planner.Choose(frame.List(), c.changed, WINDOW);
        // A frame that needs more than the bound even when drawn whole cannot be brought under it,
        // so its own count becomes the limit.
        const size_t most = std::max(RedrawPlanner::MOST_SET_UPS, wholeSetUps(frame.List()));
        EXPECT_LE(planner.ChosenSetUps(), most) << c.what;
        if (c.parts) {
            EXPECT_EQ(planner.ChosenCount(), c.parts) << c.what;
        } else {
            EXPECT_GT(planner.ChosenCount(), 1u) << c.what;
            EXPECT_LT(planner.ChosenCount(), c.changed.size()) << c.what;
        }
        for (const SDL_Rect& spot : c.changed) EXPECT_TRUE(heldByOne(planner, spot)) << c.what << ": a change left out";
        size_t steps = 0, setUps = 0;
        for (size_t i = 0; i < planner.ChosenCount(); ++i) {
            // Starts from null for each part: the first step of a part has no predecessor, so
            // set-ups are counted part by part and never carried over from the part before.
            const RedrawPlanner::Step* before = nullptr;
            for (const RedrawPlanner::Step& step : planner.StepsOf(planner.Chosen(i))) {
                setUps += RedrawPlanner::SetsUp(before, step);
                before = &step;
                ++steps;
            }
        }
        EXPECT_EQ(setUps, planner.ChosenSetUps()) << c.what << ": the calls make the set-ups counted";
        // Three layers and the backdrop in two parts make at least 2 * 4 = 8 steps.
        EXPECT_GE(steps, planner.ChosenCount() * size_t(c.layers + 1)) << c.what << ": every layer is drawn in every part";
    }
}

TEST(RedrawPlannerTest, JoinsTheSpotsThatAreCloseFirst) {
    // Two pairs of spots, each pair close together, far from the other: joined pair by pair, neither
    // across the frame nor whole.
    const LayeredFrame frame(20);
    RedrawPlanner planner;
    planner.Choose(frame.List(), {{10, 10, 10, 10}, {30, 10, 10, 10}, {400, 700, 10, 10}, {420, 700, 10, 10}}, WINDOW);
    ASSERT_EQ(planner.ChosenCount(), 2u);
    EXPECT_LE(planner.ChosenSetUps(), RedrawPlanner::MOST_SET_UPS);
    // The left pair spans 10 to 40 and the right pair 400 to 430, so each joined area is 30 wide;
    // an area across both pairs would be 420.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(planner.Chosen(i).area.w, 30) << "one pair";
}

}  // namespace
}  // namespace engine
