/*
 * Keeps rasters in textures between frames. Small ones are packed on shelves in shared atlases,
 * larger ones get a texture of their own, and an entry ties each key to its sheet and to the
 * mapping into it. Space is reclaimed at the start of a frame, or when a large texture is filled
 * anew. Entries point to sheets, so they have to be forgotten before a sheet is dropped or
 * refilled.
 */
#include "desktop/render/TextureCache.h"

#include "engine/gfx/Patches.h"

namespace wk {
namespace {

/// Not a power of two, for which a software driver would stop to compile shaders of their own.
constexpr int kAtlasSide = 1000;
// Applies to the longer side, with the raster's frame counted in.
constexpr int kLargestInAtlas = 200;
// Shelf heights are rounded up to multiples of this, so that rasters of nearly the same height can
// share one.
constexpr int kShelfStep = 8;
constexpr std::size_t kMostAtlases = 6;
constexpr std::size_t kSinglesBudgetBytes = std::size_t{32} << 20;
// 1000 x 600 is enough, 700 x 700 is not.
constexpr int kFewestPixelsToReuse = 500'000;
constexpr int kIdleFrames = 1200;
/// About 3 ms of unpacking and uploading on a software driver.
constexpr std::int64_t kPixelsPerFrame = 1 << 20;

}  // namespace

void TextureCache::BeginFrame() {
    // One glyph in use would keep a whole atlas alive, so the oldest goes regardless; what is still needed comes back.
    while (atlases_.size() > kMostAtlases) Drop(atlases_, atlases_.begin());
    while (!singles_.empty()) {
        const auto oldest = std::ranges::min_element(singles_, {}, &Sheet::lastUsed);
        const std::int64_t idle = frame_ - oldest->lastUsed;
        // `frame_` has not moved on yet, so 0 means used in the frame that just ended; such a
        // texture stays even over budget. If the oldest may stay, so may all the others, and the
        // loop ends.
        if (idle == 0 || (idle < kIdleFrames && !IsOverBudget())) break;
        Drop(singles_, oldest);
    }
    ++frame_;
    pixelsThisFrame_ = 0;
}

bool TextureCache::IsFrameFull() const { return pixelsThisFrame_ >= kPixelsPerFrame; }

const TextureCache::Entry& TextureCache::Add(const TextureKey& key, const Raster& raster) {
    const auto [sheet, corner] = FindPlace(raster.width, raster.height);
    const SDL_Rect area{corner.x, corner.y, raster.width, raster.height};
    raster.Upload(sheet->texture.get(), corner);
    // Merely counted here, not refused: callers ask `IsFrameFull` and decide what can wait.
    pixelsThisFrame_ += std::int64_t{raster.width} * raster.height;

    const Vec2 texel{1.0f / static_cast<float>(sheet->size.x), 1.0f / static_cast<float>(sheet->size.y)};
    // Texture rows run downwards while `covers` has y up, so the bottom gets the larger y. A 52 x
    // 52 raster at (100, 0) in an atlas maps to 0.101 to 0.151 across, and from 0.051 at its
    // bottom to 0.001 at its top.
    const Vec2 bottomLeft{area.x + Raster::kFrame, area.y + area.h - Raster::kFrame};
    const Vec2 topRight{area.x + area.w - Raster::kFrame, area.y + Raster::kFrame};
    const Affine toTexture = Stretching(raster.covers, {bottomLeft * texel, topRight * texel});
    return entries_[key] = {sheet, {sheet->texture.get(), raster.covers, toTexture}};
}

TextureCache::Place TextureCache::FindPlace(int width, int height) {
    if (std::max(width, height) > kLargestInAtlas) return {&FindSingle(width, height)};
    // Only the newest atlas is filled further. In a fresh one `Shelve` cannot fail, as neither
    // side is above 200.
    if (!atlases_.empty()) {
        if (const auto corner = Shelve(atlases_.back(), width, height)) return {&atlases_.back(), *corner};
    }
    Sheet& atlas = AddSheet(atlases_, kAtlasSide, kAtlasSide);
    return {&atlas, Shelve(atlas, width, height).value()};
}

TextureCache::Sheet& TextureCache::FindSingle(int width, int height) {
    // Backgrounds are all of one size, and filling a texture again is several times faster than making one.
    const auto spare = std::ranges::find_if(singles_, [&](const Sheet& sheet) {
        // Leaves alone what this frame or the last one used, as it may be queued already or wanted
        // again.
        return sheet.size.x == width && sheet.size.y == height && sheet.lastUsed < frame_ - 1;
    });
    if (width * height < kFewestPixelsToReuse || spare == singles_.end()) return AddSheet(singles_, width, height);
    // Otherwise the old keys would show the new pixels.
    Forget(*spare);
    return *spare;
}

std::optional<SDL_Point> TextureCache::Shelve(Sheet& atlas, int width, int height) {
    auto shelf = std::ranges::find_if(atlas.shelves, [=](const Shelf& candidate) {
        // A shelf much too tall would waste its space: a height of 20 accepts shelves from 20 to
        // 38.
        const bool suits = candidate.height >= height && candidate.height <= height * 3 / 2 + kShelfStep;
        return suits && candidate.filled + width <= kAtlasSide;
    });
    if (shelf == atlas.shelves.end()) {
        const int top = atlas.shelves.empty() ? 0 : atlas.shelves.back().top + atlas.shelves.back().height;
        const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        if (top + rounded > kAtlasSide) return std::nullopt;
        // New shelves go to the end, so the last is always the lowest and the next one can start
        // beneath it.
        shelf = atlas.shelves.insert(shelf, {top, rounded});
    }
    const SDL_Point corner{shelf->filled, shelf->top};
    shelf->filled += width;
    return corner;
}

// A list never moves its elements, so the pointers held by entries survive the adding and dropping
// of other sheets.
TextureCache::Sheet& TextureCache::AddSheet(std::list<Sheet>& sheets, int width, int height) {
    sheets.push_back({MakeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, width, height), {width, height}});
    return sheets.back();
}

void TextureCache::Drop(std::list<Sheet>& sheets, std::list<Sheet>::iterator sheet) {
    Forget(*sheet);
    sheets.erase(sheet);
}

void TextureCache::Forget(const Sheet& sheet) {
    std::erase_if(entries_, [&](const auto& item) { return item.second.sheet == &sheet; });
}

bool TextureCache::IsOverBudget() const {
    std::size_t bytes = 0;
    // Atlases are not counted. Four textures of 1920 x 1080 fit into the budget, a fifth does not.
    for (const Sheet& sheet : singles_) bytes += std::size_t{4} * sheet.size.x * sheet.size.y;
    return bytes > kSinglesBudgetBytes;
}

}  // namespace wk
