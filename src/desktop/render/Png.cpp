#include "desktop/render/Png.h"

#include <png.h>

#include "engine/gfx/Painter.h"

namespace wk {

std::string ToPng(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool isWritten = png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr);
    bytes.resize(isWritten ? size : 0);
    return bytes;
}

}  // namespace wk
