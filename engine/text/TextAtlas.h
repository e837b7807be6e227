#pragma once
// Rendered text runs kept in a few shared textures (pages), so that consecutive text draws share a
// texture and a window's renderer makes them one draw: llvmpipe keeps 64 KB for every draw whose
// texture differs from the one before, until the next frame (engine/render/CallBatcher.h).
// - Runs are placed in shelves (ShelfPacker), each inside a ring of copies of its own edge texels:
//   linear filtering then reads at a run's edges what a texture of its own gave (its edge, clamped)
//   and never a neighbour's texels.
// - Space is not given back run by run (that leaves holes, and a run drawn from texels where another
//   was drawn would look unchanged to a window's comparison with the last frame shown). A page is
//   made over whole, its runs forgotten, under a new Texture (Texture::Reissue).
// - A page this frame has drawn from is never made over. Of the others, the one made over is the one
//   the last frame drew least of (what it drew is rendered again when drawn again), the one made
//   over longest ago first. When every page is in use, a run gets a texture of its own for the
//   time being (a stand-in); the next frame then starts by making a page over and moving the
//   stand-ins into pages.
// - A run too large for a page keeps a texture of its own. Textures of their own are bounded
//   together, the one drawn longest ago let go first, never one this frame has drawn.
#include <SDL_surface.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/ShelfPacker.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Where a run is drawn from.
struct RunPicture {
    std::shared_ptr<Texture> texture;  // null: a run that could not be rendered
    SDL_Rect source{};                 // its texels there
};

class TextAtlas {
public:
    // Wider than any run a 720-wide frame shows; the tallest runs the game draws are about 50 pixels.
    static constexpr int PAGE_WIDTH = 1024;
    static constexpr int PAGE_HEIGHT = 224;
    static constexpr size_t PAGES = 2;
    static constexpr int RING = 1;  // texels around each run
    // Pages and textures of their own together, counted as the window's renderer stores them
    // (Texture::StoredPixels): 2 MB of 32-bit pixels.
    static constexpr size_t MAX_PIXELS = 512 * 1024;
    static constexpr size_t OWN_TEXTURE_PIXELS = MAX_PIXELS - PAGES * size_t(PAGE_WIDTH) * PAGE_HEIGHT;
    static constexpr size_t MAX_OWN_TEXTURES = 64;

    struct Statistics {
        size_t runsForgotten = 0;  // with a page made over, or a texture of their own let go
        size_t pagesMadeOver = 0;
        size_t standIns = 0;  // textures of their own made for want of room
    };

    // The renderer must outlive this.
    explicit TextAtlas(Renderer& renderer) : renderer_(renderer) {}
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // The run stored under the key, now counted as drawn in this frame; none when absent.
    std::optional<RunPicture> Find(std::string_view key);
    // Stores a rendered run (32 bits a pixel, white; taken over) and counts it as drawn in this frame.
    // A null run is remembered as one that cannot be rendered, so that it is not tried again.
    RunPicture Add(std::string_view key, SurfacePtr run);

    size_t Pages() const { return pages_.size(); }
    // Of the pages and of the textures of their own (and a stand-in's run kept to move it).
    size_t StoredPixels() const;
    const Statistics& Stats() const { return stats_; }
    void Clear();

private:
    static constexpr int NO_PAGE = -1;
    struct Entry {
        std::string key;
        RunPicture picture;
        int page = NO_PAGE;
        size_t pixels = 0;  // its place in a page, ring included, or what its own texture keeps
        uint64_t drawnFrame = 0;
        SurfacePtr kept;  // a stand-in's run, until it moves into a page
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        ShelfPacker shelves{PAGE_WIDTH, PAGE_HEIGHT};
        uint64_t drawnFrame = 0;
        size_t drawnPixels = 0;  // of its runs drawn in drawnFrame
        uint64_t madeOver = 0;   // the count of pages made (or made over) when it was
    };
    using Entries = std::list<Entry>;

    void StartFrameIfNew();
    void Drawn(Entry& entry);
    // Puts a run into a page: one with room, a new one, or (when allowed) one made over.
    bool Place(const SDL_Surface& run, bool mayMakeOver, Entry& entry);
    bool Write(int page, SDL_Point corner, const SDL_Surface& run, Entry& entry);
    std::optional<size_t> PageToMakeOver() const;
    void MakeOver(size_t page);
    void MoveStandIns();
    void LetOwnTexturesGo();
    void Erase(Entries::iterator entry);

    Renderer& renderer_;
    Entries entries_;
    // Keys point into the entries' own strings, which a list never moves.
    std::unordered_map<std::string_view, Entries::iterator> index_;
    std::vector<Page> pages_;
    std::vector<uint32_t> staging_;  // a run and its ring, reused
    uint64_t frame_ = 0;
    bool wantedRoom_ = false;  // a run found no room in this frame
    size_t ownTextures_ = 0;
    size_t ownPixels_ = 0;
    uint64_t pagesMade_ = 0;
    Statistics stats_;
};

}  // namespace engine
