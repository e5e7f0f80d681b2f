/*
 * Gives SDL renderers and textures owners that destroy them, and makes textures that are filtered
 * smoothly when scaled.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace wk {

// SDL destroys a renderer's textures along with it, so a `TexturePtr` must be gone before its
// `RendererPtr`.
struct RenderDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using RendererPtr = std::unique_ptr<SDL_Renderer, RenderDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, RenderDeleter>;

inline TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace wk
