#include "engine/render/DirtyArea.h"

#include <algorithm>
#include <limits>

namespace engine {

SDL_Rect DirtyArea::Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect DirtyArea::Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DirtyArea::Add(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    rects_.push_back(rect);
    merged_ = false;
}

const std::vector<SDL_Rect>& DirtyArea::Rectangles() {
    Merge();
    return rects_;
}

int64_t DirtyArea::Pixels() {
    Merge();
    int64_t pixels = 0;
    for (const SDL_Rect& rect : rects_) pixels += PixelsOf(rect);
    return pixels;
}

void DirtyArea::Merge() {
    if (merged_) return;
    merged_ = true;
    auto growth = [this](size_t i, size_t j) {
        return PixelsOf(Union(rects_[i], rects_[j])) - PixelsOf(rects_[i]) - PixelsOf(rects_[j]);
    };
    // Whatever costs little to join, joined, until nothing more does; a merged rectangle may
    // now reach others, hence the passes.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects_.size(); ++i) {
            for (size_t j = i + 1; j < rects_.size();) {
                if (growth(i, j) <= MERGE_SLACK) {
                    rects_[i] = Union(rects_[i], rects_[j]);
                    rects_.erase(rects_.begin() + std::ptrdiff_t(j));
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
    // Changes scattered everywhere (a full field) are drawn in one rectangle around them all:
    // choosing pairs among so many costs more than it would save.
    if (rects_.size() > 4 * MAX_RECTANGLES) {
        SDL_Rect around = rects_.front();
        for (const SDL_Rect& rect : rects_) around = Union(around, rect);
        rects_.assign(1, around);
    }
    // Beyond the cap, the pair that grows least joins, one pair at a time.
    while (rects_.size() > MAX_RECTANGLES) {
        size_t bestI = 0, bestJ = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < rects_.size(); ++i) {
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                if (const int64_t g = growth(i, j); g < best) best = g, bestI = i, bestJ = j;
            }
        }
        rects_[bestI] = Union(rects_[bestI], rects_[bestJ]);
        rects_.erase(rects_.begin() + std::ptrdiff_t(bestJ));
    }
}

}  // namespace engine
