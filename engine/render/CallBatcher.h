#pragma once
// The order a frame's draw calls are made in, grouped by what a renderer must set up for each.
// A GL renderer joins consecutive calls of the same texture, blend and clip into one draw, and
// llvmpipe keeps about 64 KB for every draw whose set-up differs from the one before (a copy of
// every sampler's state) until the next frame: a frame's texture and clip changes, not its draws,
// are its memory. A call moves back to join an earlier one of the same set-up only past calls it
// shares no pixel with, so the picture is the same.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class CallBatcher {
public:
    struct Call {
        const void* texture = nullptr;  // null: plain colour
        bool blend = true;
        SDL_Rect clip{};
        SDL_Rect reach{};      // every pixel it can change
        bool alone = false;    // never joined (a clear, which is no draw)
    };
    // How many rectangles one call is compared with at most on its way back: a frame of a few
    // hundred calls then costs some tens of microseconds, and a call that would move further
    // stays where it is.
    static constexpr int LOOKBACK = 96;

    // `order` gets the places in `calls`, grouped: same set-up consecutive where the picture allows.
    void Group(const std::vector<Call>& calls, std::vector<uint32_t>& order);

private:
    struct Batch {
        uint32_t first, last;  // calls, chained through next_
        SDL_Rect area;         // around their reaches
    };

    std::vector<Batch> batches_;
    std::vector<uint32_t> next_;
};

}  // namespace engine
