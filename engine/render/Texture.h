#pragma once
// An image on the renderer, made by Renderer::CreateTexture. Shared by the
// sprites and labels that show it; it may outlive its renderer safely (it then
// does nothing).
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class TextureFilter {
    Nearest,  // crisp pixel art
    Linear,   // smooth interface art and text
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Per row, the longest run of opaque texels [first, second); empty for a texture wholly opaque
    // or of unknown pixels.
    using OpaqueRuns = std::vector<std::pair<int16_t, int16_t>>;

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixels a window's renderer keeps for it: llvmpipe stores a texture in blocks of four
    // rows, each row a whole number of 64-byte cache lines (16 pixels), so a small text of
    // 20×13 pixels takes 32×16.
    static size_t StoredPixels(int width, int height);
    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter);
    SDL_Texture* Handle() const { return texture_; }
    // Every pixel is fully opaque (known for images made from pixels; never for text).
    bool IsOpaque() const { return opaque_; }
    // A large rectangle of this region (clamped to the texture) whose texels are all fully opaque,
    // so that a copy of it at full alpha hides what lies beneath (the middle of a rounded panel,
    // though its corners are not). Empty when there is none or the pixels are unknown.
    SDL_Rect OpaquePart(const SDL_Rect& texels) const;
    // Around the texels of the picture `texels` lie in that are not wholly see-through: outside them
    // a copy changes no pixel. The whole texture when its pixels are unknown.
    SDL_Rect Seen(const SDL_Rect& texels) const;

    // What is known of one picture written into an atlas page: its texels (`area`, in the page),
    // each row's longest run of opaque texels (page columns) and its seen part. A page answers
    // OpaquePart and Seen for texels inside a picture's area from that picture's alone.
    struct Piece {
        SDL_Rect area{};
        OpaqueRuns runs;
        SDL_Rect seen{};
    };
    // Notes a picture written into this page; `reach` is how far outside its area the page holds
    // copies of its edge texels, so that texels that far out still count as the picture's.
    void AddPiece(Piece piece, int reach);

    // Writes 32-bit ARGB pixels (`pitch` bytes a row) into part of the texture: a run of text into
    // an atlas page. False (logged) when the renderer refuses them.
    bool Update(const SDL_Rect& area, const uint32_t* argb, int pitch);
    // A new Texture on this one's pixels, for contents replaced wholesale (an atlas page made over):
    // a window tells a frame's draws from the last frame shown's by texture and texels, and the
    // shown frame still holds this one, so the two never compare equal. This one then draws nothing.
    std::shared_ptr<Texture> Reissue();

private:
    friend class Renderer;
    Texture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> owner, int width, int height, TextureFilter filter,
            bool opaque = false, OpaqueRuns opaqueRuns = {}, std::optional<SDL_Rect> seen = {});

    SDL_Texture* texture_;  // null once reissued
    std::weak_ptr<SDL_Renderer> owner_;
    int width_;
    int height_;
    TextureFilter filter_;
    bool opaque_;
    OpaqueRuns opaqueRuns_;
    std::optional<SDL_Rect> seen_;  // none: the whole texture
    std::vector<Piece> pieces_;      // an atlas page's pictures
    // Each piece by its area's top-left corner (x in the low half): most copies show a whole picture.
    std::unordered_map<uint32_t, uint32_t> pieceAt_;
    int pieceReach_ = 0;

    const Piece* PieceHolding(const SDL_Rect& texels) const;
};

}  // namespace engine
