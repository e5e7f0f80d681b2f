#pragma once

#include <string>
#include <string_view>

namespace wk {

struct Bitmap;

/// The bytes of a PNG file; empty when the bitmap cannot be encoded.
std::string ToPng(const Bitmap& bitmap);
/// Empty when the bytes are no PNG.
Bitmap FromPng(std::string_view bytes);

}  // namespace wk
