/*
 * Finds the header of the wanted size, then reads its colours and repeat counts into a raster that
 * stays packed in runs until `Raster::Upload` unfolds them. Numbers from the file are checked
 * before memory is reserved for them and again before the raster is handed on.
 */
#include "desktop/render/PictureFile.h"

#include <bit>
#include <fstream>
#include <numeric>
#include <span>

namespace wk {
namespace {

// Values are read as raw bytes without swapping, so the machine has to order them as the file
// does.
static_assert(std::endian::native == std::endian::little);

// Filled straight from the file's bytes, so the order and size of its fields are part of the
// format.
struct LevelHeader {
    Rect covers;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t offset = 0;
    std::uint32_t runCount = 0;
};

template <class T>
void Read(std::istream& file, std::span<T> values) {
    file.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size_bytes()));
}

}  // namespace

Raster ReadPictureFile(const std::filesystem::path& path, int level) {
    const auto require = [&path](bool isSound) {
        if (!isSound) throw std::runtime_error("the picture " + path.string() + " is missing or damaged");
    };
    std::ifstream file(path, std::ios::binary);
    LevelHeader header;
    file.seekg(static_cast<std::streamoff>(sizeof(std::uint32_t) + level * sizeof header));
    Read(file, std::span(&header, 1));
    // A run takes five bytes, so a count above the file's size is damage, caught here before it
    // sizes the vectors. `file` comes first, since `file_size` throws its own error for a missing
    // file.
    require(file && header.runCount <= std::filesystem::file_size(path));

    Raster raster{static_cast<int>(header.width), static_cast<int>(header.height),
                  std::vector<std::uint32_t>(header.runCount), header.covers,
                  std::vector<std::uint8_t>(header.runCount)};
    file.seekg(header.offset);
    Read(file, std::span(raster.pixels));
    Read(file, std::span(raster.runLengths));
    const std::size_t pixelCount = std::accumulate(raster.runLengths.begin(), raster.runLengths.end(), std::size_t{0});
    // `Upload` takes runs until its rows are full without looking for their end, so the sum must
    // match exactly.
    require(file && pixelCount == std::size_t{header.width} * header.height);
    return raster;
}

}  // namespace wk
