#pragma once

#include <string>

namespace wk {

struct Bitmap;

/// The bytes of a PNG file; empty when the bitmap cannot be encoded.
std::string ToPng(const Bitmap& bitmap);

}  // namespace wk
