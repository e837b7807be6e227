#pragma once
// How a window's frame is drawn again where it changed: each changed rectangle on its own, fewer
// rectangles joined from them, one rectangle around them all, or the whole frame. Each rectangle
// draws every layer inside it again (a backdrop, then each sprite), so many rectangles over a busy
// picture make many set-ups (calls whose texture, blend or clip differs from the call before's),
// and llvmpipe keeps a 64 KB block for each set-up of a present until the next one: what the heap
// keeps follows the fullest present. So of the ways whose set-ups stay within a bound the one that
// fills the fewest pixels is taken, and where none does, the one that fills the fewest of those
// making no more set-ups than the whole frame drawn once (as any frame may be, when the window must
// be drawn again). Every way is worked out in full before anything is drawn (the calls of each
// part, grouped as they will be made), and the way taken is drawn as worked out.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/CallBatcher.h"
#include "engine/render/DrawList.h"

namespace engine {

class RedrawPlanner {
public:
    // About 3 MB of llvmpipe's blocks, about as many as a shop or the heroes' book drawn whole makes.
    static constexpr size_t MOST_SET_UPS = 48;

    // One call to make.
    struct Step {
        const void* texture = nullptr;  // null: plain colour
        SDL_Rect clip{};
        uint32_t command = 0;  // its place in the list's commands
        bool blend = true;
        bool clear = false;  // a clear, not a fill: the first fill of the whole frame, opaque over all of it
    };
    // How one part is drawn: its calls in order, what they cost.
    struct Plan {
        SDL_Rect area{};
        bool whole = false;  // the area is all of what is drawn into
        // Each shown part's pixels and DrawList::DRAW_COST_PIXELS a call, as DrawList weighs a draw.
        int64_t cost = 0;
        size_t setUps = 0;
        uint32_t first = 0, count = 0;  // its steps
    };

    // Chooses how to draw `list` again inside the `changed` rectangles (not empty) of a target of
    // `size` pixels, making at most `mostSetUps` set-ups where a way allows it.
    void Choose(const DrawList& list, const std::vector<SDL_Rect>& changed, SDL_Point size,
                size_t mostSetUps = MOST_SET_UPS);
    // Plans the whole frame.
    void ChooseWhole(const DrawList& list, SDL_Point size);

    // The plans chosen, drawn one after the other, and their steps.
    size_t ChosenCount() const { return chosen_.plans.size(); }
    const Plan& Chosen(size_t i) const { return plans_[chosen_.plans[i]]; }
    std::span<const Step> StepsOf(const Plan& plan) const { return {steps_.data() + plan.first, plan.count}; }
    bool ChoseWhole() const { return ChosenCount() == 1 && Chosen(0).whole; }
    int64_t ChosenCost() const { return chosen_.cost; }
    size_t ChosenSetUps() const;

    // Whether a step made after `before` (null: none) is a set-up of its own.
    static bool SetsUp(const Step* before, const Step& step);

private:
    // A way of drawing the frame: some plans, one after the other.
    struct Way {
        int64_t cost = INT64_MAX;
        std::vector<uint32_t> plans;  // in plans_
    };

    // Works out a plan for `area`, appending its steps; its place in plans_.
    uint32_t MakePlan(const DrawList& list, const SDL_Rect& area, bool whole);
    size_t SetUpsOf(const std::vector<uint32_t>& plans) const;
    // Weighs drawing `plans` one after the other against the best ways so far.
    void Weigh(const std::vector<uint32_t>& plans);
    // Joins the two rectangles drawn apart whose union spares the most set-ups for the pixels it adds
    // into one, and drops any other the union holds.
    void JoinMostSparing(const DrawList& list);

    // This frame's plans and their steps; the buffers keep their space from frame to frame.
    std::vector<Plan> plans_;
    std::vector<Step> steps_;
    std::vector<DrawList::Shown> shown_;
    std::vector<CallBatcher::Call> calls_;
    std::vector<uint32_t> callCommands_;  // of each call
    std::vector<uint32_t> order_;
    CallBatcher batcher_;

    std::vector<uint32_t> apart_;  // the rectangles drawn apart, as they are joined
    std::vector<uint32_t> single_;
    size_t mostSetUps_ = 0, wholeSetUps_ = 0;
    Way withinBound_, withinWhole_;
    Way chosen_;
};

}  // namespace engine
