/*
 * Turns drawing in world coordinates into pixel triangles and sends them with SDL. Begin fits the
 * view into the window and empties the queue, the Add methods append under the current clip_ and
 * target_, and End clears the window and submits. A frame's drawing waits in the queue until End,
 * masks included, which go by way of two layers as large as the output. Colours are premultiplied
 * by alpha.
 */
#include "desktop/render/Frame.h"

#include <array>

#include "engine/gfx/Patches.h"

namespace wk {
namespace {

constexpr SDL_Color kBarColor{0x17, 0x0e, 0x2b, 0xff};

SDL_BlendMode BlendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Adds the source to what its alpha leaves of the target, which is right for premultiplied
// colours.
SDL_BlendMode Over() { return BlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }
// Scales what is in the target by the source's alpha: 0 wipes it, 1 keeps it.
SDL_BlendMode KeepWhereDrawn() { return BlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA); }

bool Replaces(const Paint& paint) { return paint.isOpaque && paint.tint.a >= 1 && paint.blend == Blend::Normal; }

/// A premultiplied colour that hides nothing is added, so both blends share one batch.
SDL_Color Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * alpha * 255)); };
    // Full red at half alpha gives red 128 and alpha 128, or alpha 0 when added. Over then keeps
    // all of the target, which makes it a plain sum.
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Add ? 0 : 1)};
}

std::array<Vec2, 6> TrianglesOf(const Rect& r) {
    return {r.min, {r.max.x, r.min.y}, r.max, r.min, r.max, {r.min.x, r.max.y}};
}

Rect ToRect(const SDL_Rect& r) { return {{r.x, r.y}, {r.x + r.w, r.y + r.h}}; }

SDL_Rect Rounded(const Rect& r) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Rounds the edges, not the size, so rectangles that share an edge still meet: 0.4 to 10.6
    // becomes 0 to 11, and a neighbour starts at 11.
    return {whole(r.min.x), whole(r.min.y), whole(r.max.x) - whole(r.min.x), whole(r.max.y) - whole(r.min.y)};
}

}  // namespace

// Draws a tiny square with each usable mix of target, texture and blend, 15 in all, so the
// renderer's first use of each falls here. The textures are released on return, so the queue has
// to be submitted and cleared within the call.
void Frame::Warm() {
    constexpr int kSide = 4;
    const TexturePtr picture = MakeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    const TexturePtr layer = MakeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
    const std::vector<std::uint32_t> pixels(kSide * kSide, ~0u);
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), kSide * 4);
    const SDL_Rect clip{0, 0, kSide, kSide};
    for (SDL_Texture* target : {static_cast<SDL_Texture*>(nullptr), layer.get()}) {
        for (SDL_Texture* texture : {static_cast<SDL_Texture*>(nullptr), picture.get(), layer.get()}) {
            if (texture && texture == target) continue;
            for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, Over(), KeepWhereDrawn()}) {
                queue_.SetState({target, texture, blend, clip});
                for (const Vec2 at : TrianglesOf(ToRect(clip)))
                    queue_.Add({{at.x, at.y}, {}, {at.x / kSide, at.y / kSide}});
            }
        }
    }
    queue_.Submit(renderer_);
    queue_.Clear();
}

void Frame::Begin(const Rect& view) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    // The layers match the output's size, so DrawIntoLayer has to make new ones after a change.
    if (size.x != outputSize_.x || size.y != outputSize_.y) {
        contentLayer_.reset();
        maskLayer_.reset();
        outputSize_ = size;
    }
    clip_ = viewport_ = Rounded(FitInside(view.Size(), {{}, {size.x, size.y}}));
    const Rect pixels = ToRect(viewport_);
    // World y goes up and pixel y down, so the view's lower corner is sent to the bottom left of
    // the viewport.
    toPixels_ = Stretching(view, {pixels.At({0, 1}), pixels.At({1, 0})});
    queue_.Clear();
}

void Frame::End() {
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer_);
    queue_.Submit(renderer_);
}

void Frame::SetClip(const std::optional<Rect>& world) { clip_ = world ? PixelsOf(*world) : viewport_; }

float Frame::ShownScale(const Rect& bounds, const Affine& toWorld) const {
    const Affine toPixels = toPixels_ * toWorld;
    if (!toPixels.Bounds(bounds).Overlaps(ToRect(clip_))) return 0;
    return std::max(Length(toPixels.x), Length(toPixels.y));
}

void Frame::AddRect(const Rect& rect, const Affine& toWorld, const Paint& paint, const Affine& toSource) {
    // Must come before this rectangle is added, or it would be dropped with what it hides.
    if (HidesAllBehind(rect, toWorld, paint)) queue_.Clear();
    std::array<MeshPoint, 6> triangles;
    std::ranges::transform(TrianglesOf(rect), triangles.begin(), [&](Vec2 at) {
        return MeshPoint{at, toSource.Point(at)};
    });
    AddTriangles(triangles, toWorld, paint);
}

void Frame::AddTriangles(std::span<const MeshPoint> triangles, const Affine& toWorld, const Paint& paint) {
    if (paint.tint.a <= 0 || SDL_RectEmpty(&clip_)) return;
    const TextureRegion region = paint.region ? *paint.region : TextureRegion{};
    queue_.SetState({target_, region.texture, Replaces(paint) ? SDL_BLENDMODE_NONE : Over(), clip_});
    const Affine toPixels = toPixels_ * toWorld;
    const SDL_Color color = Premultiplied(paint.tint, paint.blend);
    for (const MeshPoint& point : triangles) {
        const Vec2 at = toPixels.Point(point.at);
        const Vec2 source = region.toTexture.Point(point.source);
        queue_.Add({{at.x, at.y}, color, {Clamp01(source.x), Clamp01(source.y)}});
    }
}

void Frame::AddMasked(const Rect& world, const std::function<void()>& drawContent,
                      const std::function<void()>& drawMask) {
    // Layers do not nest: content masked within a layer is drawn there under the outer mask alone.
    if (target_) return drawContent();
    const SDL_Rect outerClip = clip_;
    const SDL_Rect content = PixelsOf(world);
    if (SDL_IntersectRect(&outerClip, &content, &clip_)) {
        // The content is cut by the mask, then laid over the window. Later masks in the frame can
        // reuse the layers, as the queue runs in order. The callbacks must leave clip_ as they
        // found it, since CoverClip fills it.
        DrawIntoLayer(maskLayer_, drawMask);
        DrawIntoLayer(contentLayer_, drawContent);
        CoverClip(contentLayer_.get(), maskLayer_.get(), KeepWhereDrawn());
        CoverClip(nullptr, contentLayer_.get(), Over());
    }
    clip_ = outerClip;
}

SDL_Rect Frame::PixelsOf(const Rect& world) const {
    const Rect pixels = toPixels_.Bounds(world).Intersection(ToRect(viewport_));
    return world.IsEmpty() || pixels.IsEmpty() ? SDL_Rect{} : Rounded(pixels);
}

bool Frame::HidesAllBehind(const Rect& rect, const Affine& toWorld, const Paint& paint) const {
    if (!Replaces(paint) || target_ || !SDL_RectEquals(&clip_, &viewport_)) return false;
    const Affine toPixels = toPixels_ * toWorld;
    if (toPixels.Determinant() == 0) return false;
    // Only pixel centres need covering, so half a pixel is spared on each side: for 1920 pixels,
    // 0.5 to 1919.5.
    const Rect pixelCentres = Rect::Around(ToRect(viewport_).Centre(), {viewport_.w - 1, viewport_.h - 1});
    const Rect needed = toPixels.Inverse().Bounds(pixelCentres);
    return rect.Contains(needed.min) && rect.Contains(needed.max);
}

void Frame::DrawIntoLayer(TexturePtr& layer, const std::function<void()>& draw) {
    if (!layer) layer = MakeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, outputSize_.x, outputSize_.y);
    // Clears just the clip, which is the only part AddMasked reads back.
    CoverClip(layer.get(), nullptr, SDL_BLENDMODE_NONE);
    target_ = layer.get();
    draw();
    target_ = nullptr;
}

void Frame::CoverClip(SDL_Texture* target, SDL_Texture* layer, SDL_BlendMode blend) {
    queue_.SetState({target, layer, blend, clip_});
    const SDL_Color color = Premultiplied(layer ? kWhite : kClear, Blend::Normal);
    const Vec2 size{outputSize_.x, outputSize_.y};
    // Layers and output have the same size, so x 480 of 1920 is read at 0.25.
    for (const Vec2 at : TrianglesOf(ToRect(clip_))) queue_.Add({{at.x, at.y}, color, {at.x / size.x, at.y / size.y}});
}

}  // namespace wk
