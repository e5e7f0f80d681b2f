/*
 * Fills textures from rasters, plain or packed in runs, and makes plain rasters from bitmaps by
 * averaging square blocks. `Shrink` adds the frame that `Raster` asks for by repeating the edge
 * blocks.
 */
#include "desktop/render/Raster.h"

#include <array>

#include "engine/gfx/Painter.h"

namespace wk {
namespace {

// The block has to lie wholly inside the bitmap. The division drops fractions: reds of 10, 20, 30
// and 41 sum to 101 and give 25. Alpha is not read but set to full, so the result counts as
// premultiplied as it is.
std::uint32_t Average(const Bitmap& bitmap, int left, int top, int step) {
    std::array<std::uint32_t, 3> sums{};
    for (int y = top; y < top + step; ++y) {
        const std::uint8_t* pixel = &bitmap.pixels[4 * static_cast<std::size_t>(y * bitmap.width + left)];
        for (int x = 0; x < step; ++x, pixel += 4) {
            for (std::size_t channel = 0; channel < sums.size(); ++channel) sums[channel] += pixel[channel];
        }
    }
    const auto count = static_cast<std::uint32_t>(step * step);
    return sums[0] / count | sums[1] / count << 8 | sums[2] / count << 16 | 0xffu << 24;
}

}  // namespace

void Raster::Upload(SDL_Texture* texture, SDL_Point corner) const {
    const auto write = [&](int top, int rows, const std::uint32_t* from) {
        const SDL_Rect area{corner.x, corner.y + top, width, rows};
        SDL_UpdateTexture(texture, &area, from, width * 4);
    };
    if (runLengths.empty()) return write(0, height, pixels.data());

    // A band at a time: touching fresh memory for a whole background would cost more than unpacking it.
    constexpr int kBandRows = 64;
    constexpr int kLongestRun = 255;
    // The last run of a band may reach past its end, by 254 pixels at most, hence the spare room.
    std::vector<std::uint32_t> band(static_cast<std::size_t>(width) * std::min(height, kBandRows) + kLongestRun);
    std::uint32_t* next = band.data();
    std::size_t run = 0;
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        std::uint32_t* const end = band.data() + static_cast<std::ptrdiff_t>(rows) * width;
        for (; next < end; ++run) next = std::fill_n(next, runLengths[run], pixels[run]);
        write(top, rows, band.data());
        // What ran over belongs to the next band and moves to the front. With a width of 100 a
        // full band holds 6400 pixels; a run of 200 that starts at 6390 leaves 190 to carry over.
        next = std::copy(end, next, band.data());
    }
}

Raster Shrink(const Bitmap& bitmap, int step) {
    // Keeps at least one column and one row. The bitmap itself must not be empty, or the step
    // would be 0 and divide by it.
    step = std::min({step, bitmap.width, bitmap.height});
    // Pixels that do not fill a block are left out: 1001 across at step 4 make 250 columns, and
    // the raster is 252 wide with its frame.
    const int columns = bitmap.width / step;
    const int rows = bitmap.height / step;
    Raster raster{columns + 2 * Raster::kFrame, rows + 2 * Raster::kFrame, {}, {{0, 0}, {1, 1}}};
    raster.pixels.reserve(static_cast<std::size_t>(raster.width) * raster.height);
    for (int y = 0; y < raster.height; ++y) {
        const int top = std::clamp(y - Raster::kFrame, 0, rows - 1) * step;
        for (int x = 0; x < raster.width; ++x) {
            const int left = std::clamp(x - Raster::kFrame, 0, columns - 1) * step;
            raster.pixels.push_back(Average(bitmap, left, top, step));
        }
    }
    return raster;
}

}  // namespace wk
