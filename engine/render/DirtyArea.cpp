#include "engine/render/DirtyArea.h"

#include <algorithm>
#include <limits>
#include <utility>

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
    JoinCheap(SPOT_SLACK);
    if (rects_.size() > MAX_RECTANGLES && SmallAndSparse()) {
        // Many small spots apart (confetti over a panel): one rectangle around them, or a few large
        // ones, would redraw every layer between them. They are gathered by where they lie, in ever
        // coarser cells, until few enough are left to choose pairs among.
        for (int cell = FIRST_CELL; rects_.size() > 4 * MAX_SPARSE_RECTANGLES; cell *= 2) GatherInCells(cell);
        JoinLeastGrowing(MAX_SPARSE_RECTANGLES);
        return;
    }
    JoinCheap(MERGE_SLACK);
    // Changes scattered everywhere (a full field) are drawn in one rectangle around them all:
    // choosing pairs among so many costs more than it would save.
    if (rects_.size() > 4 * MAX_RECTANGLES) {
        SDL_Rect around = rects_.front();
        for (const SDL_Rect& rect : rects_) around = Union(around, rect);
        rects_.assign(1, around);
    }
    JoinLeastGrowing(MAX_RECTANGLES);
}

int64_t DirtyArea::Growth(size_t i, size_t j) const {
    return PixelsOf(Union(rects_[i], rects_[j])) - PixelsOf(rects_[i]) - PixelsOf(rects_[j]);
}

void DirtyArea::JoinCheap(int64_t slack) {
    // A merged rectangle may now reach others, hence the passes.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects_.size(); ++i) {
            for (size_t j = i + 1; j < rects_.size();) {
                if (Growth(i, j) <= slack) {
                    rects_[i] = Union(rects_[i], rects_[j]);
                    rects_.erase(rects_.begin() + std::ptrdiff_t(j));
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
}

bool DirtyArea::SmallAndSparse() const {
    SDL_Rect around = rects_.front();
    int64_t own = 0;
    for (const SDL_Rect& rect : rects_) around = Union(around, rect), own += PixelsOf(rect);
    return own * SPARSE_SHARE < PixelsOf(around) && own <= int64_t(rects_.size()) * SMALL_SPOT;
}

void DirtyArea::JoinLeastGrowing(size_t most) {
    while (rects_.size() > most) {
        size_t bestI = 0, bestJ = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < rects_.size(); ++i) {
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                if (const int64_t g = Growth(i, j); g < best) best = g, bestI = i, bestJ = j;
            }
        }
        rects_[bestI] = Union(rects_[bestI], rects_[bestJ]);
        rects_.erase(rects_.begin() + std::ptrdiff_t(bestJ));
    }
}

void DirtyArea::GatherInCells(int cell) {
    std::vector<std::pair<uint64_t, SDL_Rect>> byCell;
    byCell.reserve(rects_.size());
    for (const SDL_Rect& rect : rects_) {
        // Cells counted from far left and above, so that every key is a whole non-negative pair.
        const int64_t column = (int64_t(rect.x) + rect.w / 2 + (int64_t(1) << 31)) / cell;
        const int64_t row = (int64_t(rect.y) + rect.h / 2 + (int64_t(1) << 31)) / cell;
        byCell.emplace_back(uint64_t(row) << 32 | uint64_t(column), rect);
    }
    std::sort(byCell.begin(), byCell.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rects_.clear();
    for (size_t i = 0; i < byCell.size(); ++i) {
        if (i > 0 && byCell[i].first == byCell[i - 1].first) {
            rects_.back() = Union(rects_.back(), byCell[i].second);
        } else {
            rects_.push_back(byCell[i].second);
        }
    }
}

}  // namespace engine
