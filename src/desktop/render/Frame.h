#pragma once

#include <optional>
#include <span>

#include "desktop/render/DrawQueue.h"
#include "desktop/render/SdlHandles.h"
#include "desktop/render/TextureCache.h"
#include "engine/gfx/Painter.h"

namespace wk {

/// How a shape is filled. Without a region it is the plain colour.
struct Paint {
    const TextureRegion* region = nullptr;
    Color tint;
    Blend blend = Blend::Normal;
    /// The region has no see-through pixel.
    bool isOpaque = false;
};

/// The frame being drawn: it maps the world to pixels, and clips, masks and blends.
class Frame {
public:
    explicit Frame(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Draws each kind of batch once, out of sight, so that a software driver prepares its programs before the
    /// first frame rather than in it.
    void Warm();

    void Begin(const Rect& view);
    void End();
    /// Where the view lies in the window's pixels.
    const SDL_Rect& Viewport() const { return viewport_; }

    void SetClip(const std::optional<Rect>& world);
    /// How many pixels one unit measures that `toWorld` maps into the world; 0 when nothing of `bounds` would show.
    float ShownScale(const Rect& bounds, const Affine& toWorld) const;

    void AddRect(const Rect& rect, const Affine& toWorld, const Paint& paint, const Affine& toSource = {});
    void AddTriangles(std::span<const MeshPoint> triangles, const Affine& toWorld, const Paint& paint);
    void AddMasked(const Rect& world, const std::function<void()>& drawContent, const std::function<void()>& drawMask);

private:
    SDL_Rect PixelsOf(const Rect& world) const;
    bool HidesAllBehind(const Rect& rect, const Affine& toWorld, const Paint& paint) const;
    void DrawIntoLayer(TexturePtr& layer, const std::function<void()>& draw);
    /// Covers the clip with the same pixels of `layer`, or with nothing but clear ones when that is null.
    void CoverClip(SDL_Texture* target, SDL_Texture* layer, SDL_BlendMode blend);

    SDL_Renderer* renderer_;
    DrawQueue queue_;
    SDL_Point outputSize_{};
    SDL_Rect viewport_{};
    SDL_Rect clip_{};
    Affine toPixels_;
    SDL_Texture* target_ = nullptr;
    TexturePtr contentLayer_;
    TexturePtr maskLayer_;
};

}  // namespace wk
