/*
 * Sorts a frame's calls into batches of the same set-up. Each call walks back from the newest
 * batch, joins the first match, and otherwise opens a new batch at the end; the batches are then
 * written out one after another.
 */
#include "engine/render/CallBatcher.h"

#include "engine/render/DirtyArea.h"

namespace engine {
namespace {

constexpr uint32_t NONE = UINT32_MAX;

bool sameSetUp(const CallBatcher::Call& a, const CallBatcher::Call& b) {
    return !a.alone && !b.alone && a.texture == b.texture && a.blend == b.blend && SDL_RectEquals(&a.clip, &b.clip);
}

bool meet(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

}  // namespace

void CallBatcher::Group(const std::vector<Call>& calls, std::vector<uint32_t>& order) {
    batches_.clear();
    next_.assign(calls.size(), NONE);
    for (uint32_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        int budget = LOOKBACK;
        bool joined = false;
        // An alone call starts at 0, so it skips the search and gets its own batch.
        for (size_t b = call.alone ? 0 : batches_.size(); b-- > 0 && budget > 0;) {
            Batch& batch = batches_[b];
            if (sameSetUp(calls[batch.first], call)) {
                next_[batch.last] = i;
                batch.last = i;
                batch.area = DirtyArea::Union(batch.area, call.reach);
                joined = true;
                break;
            }
            // Passing a batch means being drawn before all of it: it must touch none of the call's pixels.
            --budget;
            // The area is a bounding box with possible gaps, so only a hit needs the call-by-call
            // check below.
            if (!meet(batch.area, call.reach)) continue;
            bool blocked = false;
            for (uint32_t m = batch.first; m != NONE && !blocked && budget > 0; m = next_[m], --budget) {
                blocked = meet(calls[m].reach, call.reach);
            }
            // A spent budget counts as blocked, because some members may not have been compared.
            if (blocked || budget <= 0) break;
        }
        if (!joined) batches_.push_back({i, i, call.reach});
    }
    order.clear();
    for (const Batch& batch : batches_) {
        // Calls 0 and 2 sharing a set-up, with a disjoint call 1 between them, come out as 0, 2,
        // 1.
        for (uint32_t m = batch.first; m != NONE; m = next_[m]) order.push_back(m);
    }
}

}  // namespace engine
