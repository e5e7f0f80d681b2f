#pragma once

#include <filesystem>

#include "desktop/render/Raster.h"

namespace wk {

/// One size of a baked picture, 0 being the largest; tools/bake/picture_file.py describes the format.
/// Throws, naming the file, when it is missing or damaged.
Raster ReadPictureFile(const std::filesystem::path& path, int level);

}  // namespace wk
