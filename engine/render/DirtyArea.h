#pragma once
// The parts of a window to draw again, as a few rectangles: changed spots near one another
// become one rectangle (each rectangle costs its draws again; a little extra area costs less).
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class DirtyArea {
public:
    static constexpr size_t MAX_RECTANGLES = 8;
    // Two rectangles merge when their union covers at most this many pixels more than they do.
    static constexpr int64_t MERGE_SLACK = 48 * 48;
    // Many small spots far apart (confetti) keep more rectangles, each joined only with its close
    // neighbours: what lies between them would cost more than the rectangles' extra draws.
    // They are small when they cover SMALL_SPOT pixels or fewer on average, sparse when they cover
    // less than 1/SPARSE_SHARE of the rectangle around them.
    static constexpr size_t MAX_SPARSE_RECTANGLES = 16;
    static constexpr int64_t SPOT_SLACK = 20 * 20;
    static constexpr int64_t SMALL_SPOT = 48 * 48;
    static constexpr int64_t SPARSE_SHARE = 3;
    // The side, in pixels, of the first cells many spots are gathered in.
    static constexpr int FIRST_CELL = 32;

    void Add(const SDL_Rect& rect);
    bool Empty() const { return rects_.empty(); }
    // Non-overlapping enough to be drawn one after the other; at most MAX_RECTANGLES, or
    // MAX_SPARSE_RECTANGLES for many small spots apart.
    const std::vector<SDL_Rect>& Rectangles();
    // The pixels the rectangles cover (overlaps counted twice).
    int64_t Pixels();

    static int64_t PixelsOf(const SDL_Rect& rect) { return int64_t(rect.w) * rect.h; }
    static SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);
    // Empty (no width or height) where they do not meet.
    static SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b);

private:
    void Merge();
    // What joining two rectangles adds in pixels.
    int64_t Growth(size_t i, size_t j) const;
    // Joins every pair whose union grows by at most `slack`.
    void JoinCheap(int64_t slack);
    // Whether the rectangles are small and cover little of the rectangle around them.
    bool SmallAndSparse() const;
    // Joins the rectangles whose centres fall in one cell of this side into one.
    void GatherInCells(int cell);
    // Joins the pair that grows least, one pair at a time, until `most` are left.
    void JoinLeastGrowing(size_t most);

    std::vector<SDL_Rect> rects_;
    bool merged_ = true;
};

}  // namespace engine
