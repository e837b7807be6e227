/*
 * Ties an SDL texture to a weak reference to its renderer and answers which texels are surely
 * opaque and which may be visible. Update, SetFilter and the destructor check both handle and
 * renderer before calling SDL. The opacity answers read no pixels back: they rest on runs given at
 * construction, or on the pieces AddPiece notes for an atlas page. Once a page has a piece,
 * OpaquePart (unless the whole texture is opaque) and Seen go through PieceHolding, with a
 * cautious answer for texels no piece holds.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Texture::Texture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> owner, int width, int height,
                 TextureFilter filter, bool opaque, OpaqueRuns opaqueRuns, std::optional<SDL_Rect> seen)
    : texture_(texture),
      owner_(std::move(owner)),
      width_(width),
      height_(height),
      filter_(filter),
      opaque_(opaque),
      opaqueRuns_(std::move(opaqueRuns)),
      seen_(seen) {
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // Needs texture_ and owner_ already set, as it passes the scale mode on to SDL only while both
    // are alive.
    SetFilter(filter);
}

Texture::~Texture() {
    // A destroyed renderer has already freed every texture it made.
    if (texture_ && !owner_.expired()) SDL_DestroyTexture(texture_);
}

// Changes pixels only: the runs and pieces stay as they were, so a new picture's opacity has to be
// noted through AddPiece.
bool Texture::Update(const SDL_Rect& area, const uint32_t* argb, int pitch) {
    if (!texture_ || owner_.expired()) return false;
    if (SDL_UpdateTexture(texture_, &area, argb, pitch) == 0) return true;
    Log::Error(std::string("Texture could not be written: ") + SDL_GetError());
    return false;
}

// The handle moves over and leaves null here, so just one of the two destructors frees it. Pieces
// are not carried along: the new page starts with none and its pictures must be added again.
std::shared_ptr<Texture> Texture::Reissue() {
    return std::shared_ptr<Texture>(new Texture(std::exchange(texture_, nullptr), owner_, width_, height_, filter_,
                                                opaque_, opaqueRuns_, seen_));
}

namespace {

// The largest rectangle of [x0, x1)×[y0, y1) whose texels are all opaque, from each row's longest
// opaque run (`runs[y - firstRow]`): from the middle row's run, rows are taken on above or below,
// the columns narrowing to what every row taken is opaque in, for as long as that makes the
// rectangle larger.
SDL_Rect largestOpaque(const Texture::OpaqueRuns& runs, int firstRow, int x0, int y0, int x1, int y1) {
    if (x0 >= x1 || y0 >= y1) return {};
    auto runOf = [&](int y) {
        const auto [first, second] = runs[size_t(y - firstRow)];
        return std::pair{std::max(x0, int(first)), std::min(x1, int(second))};
    };
    // Rows are half-open: for y0 = 0 and y1 = 10 the search starts with row 5 alone, top 5 and
    // bottom 6.
    int top = (y0 + y1) / 2, bottom = top + 1;
    auto [left, right] = runOf(top);
    if (right <= left) return {};
    for (;;) {
        const int64_t now = int64_t(right - left) * (bottom - top);
        int64_t best = now;
        int bestTop = top, bestBottom = bottom, bestLeft = left, bestRight = right;
        // Tries the row above and the row below and takes at most one per pass. From 10 columns by
        // 3 rows (30 texels), a row narrowing it to 8 columns gives 32 and is taken; one narrowing
        // it to 7 gives 28 and is not.
        for (const int y : {top - 1, bottom}) {
            if (y < y0 || y >= y1) continue;
            const auto [first, second] = runOf(y);
            const int l = std::max(left, first), r = std::min(right, second);
            const int64_t pixels = int64_t(std::max(0, r - l)) * (bottom - top + 1);
            if (pixels > best) {
                best = pixels, bestLeft = l, bestRight = r;
                bestTop = std::min(top, y), bestBottom = std::max(bottom, y + 1);
            }
        }
        if (best == now) break;
        top = bestTop, bottom = bestBottom, left = bestLeft, right = bestRight;
    }
    return {left, top, right - left, bottom - top};
}

// The cast to 16 bits keeps a negative x from spilling into y's half. Corner (3, 2) gives 2 *
// 65536 + 3 = 131075.
uint32_t cornerKey(int x, int y) { return uint32_t(uint16_t(y)) << 16 | uint16_t(x); }

}  // namespace

SDL_Rect Texture::OpaquePart(const SDL_Rect& texels) const {
    int x0 = std::max(0, texels.x), y0 = std::max(0, texels.y);
    int x1 = std::min(width_, texels.x + texels.w), y1 = std::min(height_, texels.y + texels.h);
    if (x0 >= x1 || y0 >= y1) return {};
    if (opaque_) return {x0, y0, x1 - x0, y1 - y0};
    if (!pieces_.empty()) {
        const Piece* piece = PieceHolding(texels);
        // The runs are indexed by row, so a piece without exactly one run per row counts as
        // unknown.
        if (!piece || piece->runs.size() != size_t(piece->area.h)) return {};
        const SDL_Rect& a = piece->area;
        // Texels in the ring around a picture are cut off here, as the runs cover its own area
        // only.
        x0 = std::max(x0, a.x), y0 = std::max(y0, a.y), x1 = std::min(x1, a.x + a.w), y1 = std::min(y1, a.y + a.h);
        return largestOpaque(piece->runs, a.y, x0, y0, x1, y1);
    }
    if (opaqueRuns_.size() != size_t(height_)) return {};
    return largestOpaque(opaqueRuns_, 0, x0, y0, x1, y1);
}

void Texture::AddPiece(Piece piece, int reach) {
    pieceReach_ = std::max(pieceReach_, reach);
    // Stores an index, taken before the push, because growing the vector may move the pieces. If
    // two pieces share a corner, the first stays in the map.
    pieceAt_.emplace(cornerKey(piece.area.x, piece.area.y), uint32_t(pieces_.size()));
    pieces_.push_back(std::move(piece));
}

// The result points into pieces_ and holds only until the next AddPiece.
const Texture::Piece* Texture::PieceHolding(const SDL_Rect& texels) const {
    auto holds = [&](const Piece& piece) {
        const SDL_Rect& a = piece.area;
        return texels.x >= a.x - pieceReach_ && texels.y >= a.y - pieceReach_ &&
               texels.x + texels.w <= a.x + a.w + pieceReach_ && texels.y + texels.h <= a.y + a.h + pieceReach_;
    };
    // A whole picture, or one grown by its ring of edge texels, is found at once.
    for (int grow = 0; grow <= pieceReach_; ++grow) {
        // Steps the corner inwards: a picture at (10, 20) copied with a ring of 1 starts at (9,
        // 19) and is found at grow 1.
        const auto found = pieceAt_.find(cornerKey(texels.x + grow, texels.y + grow));
        if (found != pieceAt_.end() && holds(pieces_[found->second])) return &pieces_[found->second];
    }
    // Part of a picture has a corner the map does not know, so this falls back to a scan in the
    // order of adding.
    for (const Piece& piece : pieces_) {
        if (holds(piece)) return &piece;
    }
    return nullptr;
}

size_t Texture::StoredPixels(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    constexpr size_t ROW_PIXELS = 16, BLOCK_ROWS = 4;
    // Rounds up to whole steps: 33×5 pixels count as 48×8, which is 384.
    const size_t w = (size_t(width) + ROW_PIXELS - 1) / ROW_PIXELS * ROW_PIXELS;
    const size_t h = (size_t(height) + BLOCK_ROWS - 1) / BLOCK_ROWS * BLOCK_ROWS;
    return w * h;
}

SDL_Rect Texture::Seen(const SDL_Rect& texels) const {
    if (!pieces_.empty()) {
        const Piece* piece = PieceHolding(texels);
        // Texels no single piece holds get the whole texture, which may overstate what is seen but
        // never hides a pixel.
        return piece ? piece->seen : SDL_Rect{0, 0, width_, height_};
    }
    return seen_.value_or(SDL_Rect{0, 0, width_, height_});
}

void Texture::SetFilter(TextureFilter filter) {
    filter_ = filter;
    if (!texture_ || owner_.expired()) return;
    SDL_SetTextureScaleMode(texture_, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

}  // namespace engine
