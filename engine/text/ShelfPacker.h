#pragma once
// Places rectangles in a fixed area in shelves: rows filled left to right, each as tall as the
// first rectangle put in it. The runs of one text size are all as tall, so a shelf wastes little,
// and placing one looks at each shelf once. Space is given back only all at once.
#include <SDL_rect.h>

#include <optional>
#include <vector>

namespace engine {

class ShelfPacker {
public:
    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    // The top-left corner of a free area of this size, now taken; none when there is no room.
    std::optional<SDL_Point> Place(int width, int height);
    // Everything free again.
    void Reset();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;  // columns taken from the left
    };

    int width_;
    int height_;
    int top_ = 0;  // the rows from here down belong to no shelf yet
    std::vector<Shelf> shelves_;
};

}  // namespace engine
