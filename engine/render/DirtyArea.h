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

    void Add(const SDL_Rect& rect);
    bool Empty() const { return rects_.empty(); }
    // Non-overlapping enough to be drawn one after the other; at most MAX_RECTANGLES.
    const std::vector<SDL_Rect>& Rectangles();
    // The pixels the rectangles cover (overlaps counted twice).
    int64_t Pixels();

    static int64_t PixelsOf(const SDL_Rect& rect) { return int64_t(rect.w) * rect.h; }
    static SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);
    // Empty (no width or height) where they do not meet.
    static SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b);

private:
    void Merge();

    std::vector<SDL_Rect> rects_;
    bool merged_ = true;
};

}  // namespace engine
