#include "engine/text/ShelfPacker.h"

namespace engine {

std::optional<SDL_Point> ShelfPacker::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    // The lowest shelf with room that wastes at most a quarter of its height; else a new shelf;
    // else, once the rows are all given out, the lowest shelf with room at all.
    auto lowest = [&](int mostWaste) {
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves_) {
            if (shelf.height < height || shelf.height - height > mostWaste || width_ - shelf.used < width) continue;
            if (!best || shelf.height < best->height) best = &shelf;
        }
        return best;
    };
    Shelf* shelf = lowest(height / 4);
    if (!shelf && top_ + height <= height_) {
        shelf = &shelves_.emplace_back(Shelf{top_, height, 0});
        top_ += height;
    }
    if (!shelf) shelf = lowest(height_);
    if (!shelf) return std::nullopt;
    const SDL_Point corner{shelf->used, shelf->y};
    shelf->used += width;
    return corner;
}

void ShelfPacker::Reset() {
    shelves_.clear();
    top_ = 0;
}

}  // namespace engine
