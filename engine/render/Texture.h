#pragma once
// An image on the renderer, made by Renderer::CreateTexture. Shared by the
// sprites and labels that show it; it may outlive its renderer safely (it then
// does nothing).
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

enum class TextureFilter {
    Nearest,  // crisp pixel art
    Linear,   // smooth interface art and text
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter);
    SDL_Texture* Handle() const { return texture_; }
    // Every pixel is fully opaque (known for images made from pixels; never for text).
    bool IsOpaque() const { return opaque_; }

private:
    friend class Renderer;
    Texture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> owner, int width, int height, TextureFilter filter,
            bool opaque = false);
    SDL_Texture* texture_;
    std::weak_ptr<SDL_Renderer> owner_;
    int width_;
    int height_;
    TextureFilter filter_;
    bool opaque_;
};

}  // namespace engine
