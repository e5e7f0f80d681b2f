#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace wk {

struct Bitmap;

/// Premultiplied RGBA pixels, top row first, on their way into a texture.
struct Raster {
    /// The outermost pixels are never shown: they keep filtering away from neighbours in an atlas.
    static constexpr int kFrame = 1;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    /// What the pixels inside the frame cover, in the units of whoever asked for them, y up.
    Rect covers;
    /// When not empty, how many times each of `pixels` is repeated.
    std::vector<std::uint8_t> runLengths;

    /// Writes it into the texture with its top left at `corner`.
    void Upload(SDL_Texture* texture, SDL_Point corner) const;
};

/// The bitmap at one pixel for each `step` x `step` of its own, covering the unit square.
Raster Shrink(const Bitmap& bitmap, int step);

}  // namespace wk
