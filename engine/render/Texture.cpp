#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> owner, int width, int height,
                 TextureFilter filter, bool opaque)
    : texture_(texture), owner_(std::move(owner)), width_(width), height_(height), filter_(filter), opaque_(opaque) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SetFilter(filter);
}

Texture::~Texture() {
    // A destroyed renderer has already freed every texture it made.
    if (!owner_.expired()) SDL_DestroyTexture(texture_);
}

void Texture::SetFilter(TextureFilter filter) {
    filter_ = filter;
    if (owner_.expired()) return;
    SDL_SetTextureScaleMode(texture_, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

}  // namespace engine
