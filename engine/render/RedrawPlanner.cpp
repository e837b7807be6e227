/*
 * Works out candidate ways to redraw a frame and keeps the cheapest that fits the set-up limits.
 * Choose plans the whole frame, the changed rectangles apart, then joined step by step, then one
 * around them all; MakePlan turns each area into grouped steps and Weigh compares the results.
 * Plans and steps pile up in plans_ and steps_ and are referred to by index, because both vectors
 * may move as they grow. They last until the next Choose or ChooseWhole.
 */
#include "engine/render/RedrawPlanner.h"

#include <algorithm>

#include "engine/render/DirtyArea.h"

namespace engine {
namespace {

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

bool RedrawPlanner::SetsUp(const Step* before, const Step& step) {
    return !before || step.texture != before->texture || step.blend != before->blend ||
           !SDL_RectEquals(&step.clip, &before->clip);
}

// Appends one plan and its steps and returns the plan's index. shown_, calls_, callCommands_ and
// order_ are scratch space overwritten by each call, and calls_ and callCommands_ must stay in
// step, since order_ indexes both.
uint32_t RedrawPlanner::MakePlan(const DrawList& list, const SDL_Rect& area, bool whole) {
    Plan plan;
    plan.area = area;
    plan.whole = whole;
    list.ShownWithin(area, shown_);
    calls_.clear();
    callCommands_.clear();
    for (size_t p = 0; p < shown_.size(); ++p) {
        const DrawList::Shown& shown = shown_[p];
        const DrawCommand& command = list.Commands()[shown.place];
        plan.cost += DirtyArea::PixelsOf(shown.part) + DrawList::DRAW_COST_PIXELS;
        const SDL_Rect scissor = list.ClipFor(shown, area);
        if (scissor.w <= 0 || scissor.h <= 0) continue;
        const bool narrow = !SDL_RectEquals(&scissor, &command.clip);
        CallBatcher::Call call;
        call.texture = command.kind == DrawCommand::Kind::Fill ? nullptr : command.texture.get();
        // Triangles are issued with blending whatever their command says, so they must be grouped
        // that way too.
        call.blend = command.kind == DrawCommand::Kind::Triangles || command.blend;
        call.clip = scissor;
        call.reach = DirtyArea::Intersection(command.bounds, scissor);
        // The cheapest way to fill everything is a clear, which no draw joins.
        call.alone = p == 0 && whole && !narrow && command.kind == DrawCommand::Kind::Fill && !command.blend &&
                     command.destination.x <= 0 && command.destination.y <= 0 &&
                     command.destination.w >= float(area.w) && command.destination.h >= float(area.h);
        // A clear ignores the clip and touches the whole target, so its reach is the full area.
        if (call.alone) call.reach = area;
        calls_.push_back(call);
        callCommands_.push_back(shown.place);
    }
    batcher_.Group(calls_, order_);
    plan.first = uint32_t(steps_.size());
    plan.count = uint32_t(order_.size());
    for (const uint32_t at : order_) {
        const CallBatcher::Call& call = calls_[at];
        steps_.push_back({call.texture, call.clip, callCommands_[at], call.blend, call.alone});
        // By place: a step pushed may move them all.
        plan.setUps += SetsUp(steps_.size() > plan.first + 1 ? &steps_[steps_.size() - 2] : nullptr, steps_.back());
    }
    plans_.push_back(plan);
    return uint32_t(plans_.size() - 1);
}

size_t RedrawPlanner::SetUpsOf(const std::vector<uint32_t>& plans) const {
    size_t setUps = 0;
    for (const uint32_t p : plans) setUps += plans_[p].setUps;
    return setUps;
}

size_t RedrawPlanner::ChosenSetUps() const { return SetUpsOf(chosen_.plans); }

// A way must keep within the limit and be strictly cheaper to replace the one held. The plan list
// is copied, because apart_ goes on changing after it is weighed.
void RedrawPlanner::Weigh(const std::vector<uint32_t>& plans) {
    int64_t cost = 0;
    for (const uint32_t p : plans) cost += plans_[p].cost;
    const size_t setUps = SetUpsOf(plans);
    // Ties go to the way weighed first.
    for (Way* way : {&withinBound_, &withinWhole_}) {
        const size_t most = way == &withinBound_ ? mostSetUps_ : wholeSetUps_;
        if (setUps > most || cost >= way->cost) continue;
        way->cost = cost;
        way->plans.assign(plans.begin(), plans.end());
    }
}

// Needs at least two entries in apart_.
void RedrawPlanner::JoinMostSparing(const DrawList& list) {
    // Their union spares about the set-ups of the one that makes fewer (the other's layers are
    // drawn in it anyway), and costs the pixels it adds; joining rectangles that overlap costs a
    // call's worth at least.
    size_t bestI = 0, bestJ = 1;
    int64_t bestSpared = 0, bestAdded = 1;
    for (size_t i = 0; i < apart_.size(); ++i) {
        for (size_t j = i + 1; j < apart_.size(); ++j) {
            const Plan& a = plans_[apart_[i]];
            const Plan& b = plans_[apart_[j]];
            const int64_t added = std::max(DirtyArea::PixelsOf(DirtyArea::Union(a.area, b.area)) -
                                               DirtyArea::PixelsOf(a.area) - DirtyArea::PixelsOf(b.area),
                                           DrawList::DRAW_COST_PIXELS);
            const int64_t spared = int64_t(std::min(a.setUps, b.setUps));
            // Compares spared / added by cross-multiplying, without dividing. Sparing 4 for 100
            // pixels beats 6 for 300, as 4 * 300 > 6 * 100. If no pair spares anything, the first
            // two are joined.
            if (spared * bestAdded > bestSpared * added) bestSpared = spared, bestAdded = added, bestI = i, bestJ = j;
        }
    }
    const SDL_Rect joined = DirtyArea::Union(plans_[apart_[bestI]].area, plans_[apart_[bestJ]].area);
    // The union holds both of its parts, so at least two entries go and one comes back. The loop
    // in Choose relies on this shrinking to end.
    std::erase_if(apart_, [&](uint32_t p) { return contains(joined, plans_[p].area); });
    apart_.push_back(MakePlan(list, joined, false));
}

void RedrawPlanner::ChooseWhole(const DrawList& list, SDL_Point size) {
    plans_.clear();
    steps_.clear();
    chosen_.plans.assign(1, MakePlan(list, {0, 0, size.x, size.y}, true));
    chosen_.cost = plans_.front().cost;
}

void RedrawPlanner::Choose(const DrawList& list, const std::vector<SDL_Rect>& changed, SDL_Point size,
                           size_t mostSetUps) {
    plans_.clear();
    steps_.clear();
    mostSetUps_ = mostSetUps;
    withinBound_.cost = withinWhole_.cost = INT64_MAX;
    withinBound_.plans.clear();
    withinWhole_.plans.clear();
    // Ties go to the whole frame, then to the rectangles apart: the whole frame first.
    single_.assign(1, MakePlan(list, {0, 0, size.x, size.y}, true));
    // Must be set before the first Weigh, which uses it as the limit for withinWhole_.
    wholeSetUps_ = plans_.front().setUps;
    Weigh(single_);
    apart_.clear();
    SDL_Rect around = changed.front();
    for (const SDL_Rect& rect : changed) {
        apart_.push_back(MakePlan(list, rect, false));
        around = DirtyArea::Union(around, rect);
    }
    Weigh(apart_);
    // Rectangles joined until they keep within the bound, those that spare most for the pixels they add first.
    while (apart_.size() > 1 && SetUpsOf(apart_) > mostSetUps_) {
        JoinMostSparing(list);
        Weigh(apart_);
    }
    // Skipped when the rectangle around them all has been weighed already: with a single change,
    // or when joining ended at that very rectangle.
    if (changed.size() > 1 && !(apart_.size() == 1 && SDL_RectEquals(&plans_[apart_.front()].area, &around))) {
        single_.assign(1, MakePlan(list, around, false));
        Weigh(single_);
    }
    // withinWhole_ holds at least the whole frame, which meets its own limit, so there is a way to
    // fall back on.
    const Way& best = withinBound_.plans.empty() ? withinWhole_ : withinBound_;
    chosen_.cost = best.cost;
    chosen_.plans.assign(best.plans.begin(), best.plans.end());
}

}  // namespace engine
