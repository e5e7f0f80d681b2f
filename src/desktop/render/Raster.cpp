#include "desktop/render/Raster.h"

#include <array>

#include "engine/gfx/Painter.h"

namespace wk {
namespace {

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

Raster Shrink(const Bitmap& bitmap, int step) {
    step = std::min({step, bitmap.width, bitmap.height});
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
