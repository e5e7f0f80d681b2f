/*
 * Converts between bitmaps and PNG bytes in memory through libpng's simplified interface, always
 * with four 8-bit channels. Both directions report failure by an empty result and do not throw for
 * bad data.
 */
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
    // An upper bound for the encoded size; the write below replaces `size` with the real one, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool isWritten = png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr);
    bytes.resize(isWritten ? size : 0);
    return bytes;
}

Bitmap FromPng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    // The size of the pixels depends on the format, which therefore has to be set before this. A
    // row stride of 0 below means rows packed without gaps.
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    return bitmap;
}

}  // namespace wk
