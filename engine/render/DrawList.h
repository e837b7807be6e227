#pragma once
// A window frame's draws, recorded in order instead of drawn at once, so the frame can be
// compared with the last one shown: where nothing changed, nothing needs drawing again.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/DirtyArea.h"
#include "engine/render/DrawCommand.h"

namespace engine {

class DrawList {
public:
    void Clear();
    // Works out the command's bounds, cover and hash; a command that can change no pixel (nothing to
    // show, or all of it outside its clip) is left out.
    void Add(DrawCommand command, const SDL_Vertex* vertices = nullptr, size_t vertexCount = 0);
    // Finds the pixels where an upright copy can show a texel that is not see-through (its `seen`
    // part): elsewhere it changes nothing, so a change there is none and a draw beside it may pass
    // it; Replay narrows its clip to them where that spares a clip's cost. False when it can show
    // nothing.
    static bool TrimToSeen(DrawCommand& command);
    // Leaves out every command that later opaque commands hide whole (the field under a panel's
    // box): it shows nothing, so neither comparing nor drawing the frame needs it; and narrows each
    // other command's visible part to what they leave of it.
    void DropHidden();

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const SDL_Vertex* VerticesOf(const DrawCommand& command) const { return vertices_.data() + command.firstVertex; }

    // Where this list's picture may differ from `shown`'s: the visible part of every command of
    // either list that the other lacks at its place in the order. A pixel outside them is drawn by the
    // same commands in the same order in both.
    DirtyArea ChangedSince(const DrawList& shown) const;

    // What a draw costs a software rasteriser beyond its pixels, whatever its size, in pixels: the
    // cost of drawing inside an area is every pixel each command shown there fills, and this for each.
    static constexpr int64_t DRAW_COST_PIXELS = 400;
    // A draw through a clip of its own is a set-up of its own for the rasteriser: llvmpipe's time and
    // a 64 KB block of its memory until the next frame. Worth it where it spares more pixels than this.
    static constexpr int64_t CLIP_COST_PIXELS = 2048;
    // A command that shows something inside an area, and the part of the area where it may.
    struct Shown {
        uint32_t place;  // in Commands()
        SDL_Rect part;
        bool piece = false;  // one of a few parts apart, each to be drawn through its own clip
    };
    // The commands that show something inside `area`, in order: those that reach it where no later
    // opaque command hides them; a command that shows in a few parts apart (a backdrop around a
    // box) once for each part, when that spares pixels.
    void ShownWithin(const SDL_Rect& area, std::vector<Shown>& shown) const;
    // The clip a shown command is drawn through inside `area`: narrowed to what shows of it where
    // that spares more of what it fills than a clip costs; otherwise the clip it shares with its
    // neighbours, which need not change from draw to draw (its see-through margins change nothing).
    SDL_Rect ClipFor(const Shown& shown, const SDL_Rect& area) const;

    void Swap(DrawList& other) noexcept {
        commands_.swap(other.commands_);
        vertices_.swap(other.vertices_);
    }

private:
    bool Same(const DrawCommand& mine, const DrawList& other, const DrawCommand& theirs) const;

    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
