/*
 * Turns drawing calls in world units into textured rectangles and triangles for `Frame`. A typical
 * call first asks `Frame` how large the thing would appear, gives up if it would not show, picks
 * one of a few texture sizes, gets that from the cache and adds it to the frame. Pictures come
 * from files, glyphs from the font library and bitmaps from `Shrink`. Drawing belongs between
 * `BeginFrame` and `EndFrame`; `Capture` comes after that, and `Present` last.
 */
#include "desktop/render/SdlPainter.h"

#include <malloc.h>

#include <bit>

#include "desktop/render/FontLibrary.h"
#include "desktop/render/Frame.h"
#include "desktop/render/PictureFile.h"
#include "desktop/render/Png.h"
#include "engine/gfx/Patches.h"

namespace wk {
namespace {

/// A picture is stretched this much before the next size up is loaded.
constexpr float kLargestStretch = 1.15f;
/// Glyphs are drawn from these few sizes, so that a label that grows does not make new ones every frame.
constexpr int kGlyphSizes[] = {12, 17, 24, 34, 48, 68, 96, 136, 192};
/// A glyph that falls between pixels stays sharp when it has some to spare.
constexpr float kGlyphSurplus = 1.15f;
// The spread of a glyph is rounded to quarters of a pixel, so that slightly different spreads
// share a texture.
constexpr float kSpreadStepsPerPixel = 4;
/// A picture is unpacked into a buffer of several megabytes that lives for one upload. Left to itself, the allocator
/// soon serves such buffers from the heap, and the small blocks that settle between them keep the heap from shrinking:
/// hours of play then hold tens of megabytes that are free.
constexpr int kLargestHeapBlock = 1 << 20;

/// SDL's own software renderer is never taken: it cannot blend premultiplied colours.
RendererPtr MakeRenderer(SDL_Window* window, bool vsync) {
    // SDL leaves batching off by default when a driver is asked for by index, as below, so the
    // hint has to be set before the renderer is made.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const std::string_view wanted : {"opengles2", "opengl"}) {
        for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(index, &info) != 0 || info.name != wanted) continue;
            RendererPtr renderer(SDL_CreateRenderer(window, index, vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
            // A driver that is listed may still fail to start; the search then goes on, and the
            // error is thrown after both names have been tried.
            if (renderer) return renderer;
        }
    }
    throw std::runtime_error(std::string("cannot draw without OpenGL: ") + SDL_GetError());
}

// Climbs from the smallest size towards 0, the largest, and stops at the first that need not be
// stretched too far. With scales of 2, 1 and 0.5, a wanted 1.1 passes over 0.5, which reaches
// 0.575, and takes 1, which reaches 1.15. Beyond the largest size the picture is stretched as far
// as needed.
int LevelFor(const Picture& picture, float scale) {
    int level = static_cast<int>(picture.scales.size()) - 1;
    while (level > 0 && picture.scales[level] * kLargestStretch < scale) --level;
    return level;
}

// The first size that holds the wanted pixels and the surplus, or else the largest: 30 pixels ask
// for 34.5, so 34 is too small and 48 is taken.
int GlyphSizeFor(float pixels) {
    const int* size = std::begin(kGlyphSizes);
    while (size + 1 != std::end(kGlyphSizes) && static_cast<float>(*size) < pixels * kGlyphSurplus) ++size;
    return *size;
}

}  // namespace

// The order of the members matters. `textures` and `frame` are built from the raw renderer
// pointer, so `renderer` stands before them; being destroyed in reverse, they release their
// textures while it still exists.
struct SdlPainter::State {
    State(SDL_Window* window, const std::filesystem::path& assets, bool vsync)
        : window(window), pictures(assets / "pictures"), fonts(assets), renderer(MakeRenderer(window, vsync)) {}

    const TextureRegion& RegionOf(const Picture& picture, float scale) {
        const int level = LevelFor(picture, scale);
        const TextureKey key{TextureKey::Kind::Picture, picture.id, level};
        // The frame's limit is a soft one: a picture with no size loaded is still read from its
        // file, rather than left out.
        if (textures.IsFrameFull() && !textures.Find(key)) {
            if (const TextureRegion* shown = NearestLoaded(picture, level)) return *shown;
        }
        return textures.Get(key, [&] { return ReadPictureFile(pictures / (picture.name + ".pixels"), level); });
    }

    /// Another size of the picture that is loaded already, the closest first: a zoom that needs several new sizes
    /// at once shows these for a frame or two rather than load them all in one.
    const TextureRegion* NearestLoaded(const Picture& picture, int level) {
        const int levels = static_cast<int>(picture.scales.size());
        for (int distance = 1; distance < levels; ++distance) {
            // At equal distance the larger size is tried first, as it loses no detail: from level
            // 2 of 5 the order is 1, 3, 0, 4.
            for (const int other : {level - distance, level + distance}) {
                if (other < 0 || other >= levels) continue;
                if (const TextureRegion* region = textures.Find({TextureKey::Kind::Picture, picture.id, other})) {
                    return region;
                }
            }
        }
        return nullptr;
    }

    /// Not its address, which a later bitmap may get.
    int IdOf(const std::shared_ptr<const Bitmap>& bitmap) {
        // Ordering by owner keeps a key in its place after its bitmap has died, so expired ones
        // can be found and removed. The counter only grows, so a new bitmap does not inherit the
        // textures of a dead one.
        std::erase_if(bitmapIds, [](const auto& item) { return item.first.expired(); });
        const auto [known, isNew] = bitmapIds.try_emplace(bitmap, bitmapCount);
        if (isNew) ++bitmapCount;
        return known->second;
    }

    SDL_Window* window;
    std::filesystem::path pictures;
    FontLibrary fonts;
    RendererPtr renderer;
    TextureCache textures{renderer.get()};
    Frame frame{renderer.get()};
    std::map<std::weak_ptr<const Bitmap>, int, std::owner_less<>> bitmapIds;
    int bitmapCount = 0;
};

SdlPainter::SdlPainter(SDL_Window* window, const std::filesystem::path& assets, bool vsync)
    : state_(std::make_unique<State>(window, assets, vsync)) {
    // This holds for the whole process. Setting it also stops glibc from raising the threshold by
    // itself as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    state_->frame.Warm();
    // The batches from `Warm` may still be waiting in the driver; finishing them here puts their
    // cost into the start.
    Finish();
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::Present() { SDL_RenderPresent(state_->renderer.get()); }

void SdlPainter::Finish() {
    // Reading back a pixel forces the waiting commands to be carried out first. Its value is not
    // used.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(state_->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

bool SdlPainter::HasVsync() const {
    SDL_RendererInfo info{};
    // Asks the renderer that was made, since the flag passed at its creation is only a request.
    return SDL_GetRendererInfo(state_->renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// Works in window units, as mouse events do, not in pixels, which may be finer. In a window of
// 1000 x 500 with an aspect of 1, the view spans 250 to 750, so the point (250, 250) becomes (0,
// 0.5). A point on the bars falls outside 0 to 1.
Vec2 SdlPainter::WindowToScreen(Vec2 point, float aspect) const {
    SDL_Point size{};
    SDL_GetWindowSize(state_->window, &size.x, &size.y);
    return Stretching(FitInside({aspect, 1}, {{}, {size.x, size.y}}), {{0, 0}, {1, 1}}).Point(point);
}

void SdlPainter::BeginFrame(const Rect& view) {
    // The cache drops textures here, before the new frame has queued anything that uses them.
    state_->textures.BeginFrame();
    state_->frame.Begin(view);
}

void SdlPainter::EndFrame() { state_->frame.End(); }

// Reads just the view, without the bars. A failed read gives an empty bitmap, which `EncodePng`
// turns into an empty string.
Bitmap SdlPainter::Capture() {
    const SDL_Rect& area = state_->frame.Viewport();
    Bitmap bitmap{area.w, area.h, std::vector<std::uint8_t>(std::size_t{4} * area.w * area.h)};
    if (SDL_RenderReadPixels(state_->renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), area.w * 4)) {
        return {};
    }
    // The alpha left behind by blending says nothing about the finished picture, which is opaque.
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0xff;
    return bitmap;
}

std::string SdlPainter::EncodePng(const Bitmap& bitmap) { return ToPng(bitmap); }

Bitmap SdlPainter::DecodePng(std::string_view bytes) { return FromPng(bytes); }

FontMetrics& SdlPainter::Fonts() { return state_->fonts; }

void SdlPainter::SetClip(const std::optional<Rect>& world) { state_->frame.SetClip(world); }

void SdlPainter::DrawPicture(const Picture& picture, const Affine& toWorld, Color tint, Blend blend) {
    // The scale is found from the ink, before any texture is fetched, so a picture out of sight
    // costs no file access.
    const float scale = state_->frame.ShownScale(picture.ink, toWorld);
    if (scale <= 0) return;
    const TextureRegion& region = state_->RegionOf(picture, scale);
    state_->frame.AddRect(region.covers, toWorld, {&region, tint, blend, picture.isOpaque});
}

void SdlPainter::DrawMesh(const Picture& picture, std::span<const MeshPoint> triangles, const Affine& toWorld,
                          Color tint, Blend blend) {
    if (triangles.empty()) return;
    // Starts from a real point, because an empty rectangle at the origin would stretch the bounds
    // to include it.
    Rect bounds{triangles.front().at, triangles.front().at};
    for (const MeshPoint& point : triangles) bounds = bounds.Including(point.at);
    const float scale = state_->frame.ShownScale(bounds, toWorld);
    if (scale <= 0) return;
    state_->frame.AddTriangles(triangles, toWorld, {&state_->RegionOf(picture, scale), tint, blend, picture.isOpaque});
}

void SdlPainter::DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Rect& rect, const Affine& toWorld,
                            Color tint) {
    const float shownWidth = state_->frame.ShownScale(rect, toWorld) * rect.Size().x;
    // Also keeps the division below away from 0.
    if (shownWidth < 1) return;
    // Powers of two keep the number of versions small while the bitmap is resized. One 4000 wide,
    // shown at 900 pixels, has a surplus of 4 and is averaged by 4 to 1000 columns, still enough.
    // An enlarged bitmap has a surplus of 0, raised to 1 so that the step is not 0.
    const auto surplus = static_cast<unsigned>(static_cast<float>(bitmap->width) / shownWidth);
    const int step = static_cast<int>(std::bit_floor(std::max(surplus, 1u)));
    const TextureRegion& region = state_->textures.Get({TextureKey::Kind::Bitmap, state_->IdOf(bitmap), step},
                                                       [&] { return Shrink(*bitmap, step); });
    state_->frame.AddRect(rect, toWorld, {&region, tint, Blend::Normal, true}, Stretching(rect, region.covers));
}

void SdlPainter::DrawGlyph(const Glyph& glyph, const Affine& toWorld, Color color) {
    // In units of the font size around the pen. The real outline is not known until the glyph is
    // rendered, so this roomy box decides whether it may show.
    constexpr Rect kAnyGlyph{{-1, -1}, {2, 2}};
    const Affine emToWorld = toWorld * Affine::Of(glyph.pen, 0, {glyph.size, glyph.size});
    const float shownSize = state_->frame.ShownScale(kAnyGlyph, emToWorld);
    if (shownSize < 1) return;

    const int size = GlyphSizeFor(shownSize);
    // Converts the spread from the glyph's units to steps at the chosen size: 0.1 on a glyph of
    // size 2, drawn at 48, is 9.6 steps, rounded to 10. The same rounded value goes into the key
    // and, as 2.5 pixels, into the rendering, so the two agree.
    const float spreadSteps = std::round(glyph.spread / glyph.size * static_cast<float>(size) * kSpreadStepsPerPixel);
    const TextureKey key{glyph.font == Font::Title ? TextureKey::Kind::TitleGlyph : TextureKey::Kind::BodyGlyph,
                         static_cast<int>(glyph.character), size, static_cast<int>(spreadSteps)};
    const TextureRegion& region = state_->textures.Get(key, [&] {
        return state_->fonts.Render(glyph.font, glyph.character, size, spreadSteps / kSpreadStepsPerPixel);
    });
    state_->frame.AddRect(region.covers, emToWorld, {&region, color});
}

void SdlPainter::FillRect(const Rect& rect, const Affine& toWorld, Color color) {
    state_->frame.AddRect(rect, toWorld, {.tint = color, .isOpaque = true});
}

void SdlPainter::DrawMasked(const Rect& world, const std::function<void()>& drawContent,
                            const std::function<void()>& drawMask) {
    state_->frame.AddMasked(world, drawContent, drawMask);
}

}  // namespace wk
