#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Picture.h"

namespace wk {

enum class Blend { Normal, Add };

/// Opaque RGBA pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A corner of a triangle: the point `source` of a picture's ink, shown at `at`.
struct MeshPoint {
    Vec2 at;
    Vec2 source;
};

/// Draws in world space. Each `toWorld` maps the picture's own pixels, about its pivot, into the world.
class Painter {
public:
    virtual ~Painter() = default;

    /// Starts a frame that shows `view`.
    virtual void BeginFrame(const Rect& view) = 0;
    virtual void EndFrame() = 0;
    /// The frame that was just ended.
    virtual Bitmap Capture() = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
    /// Empty when the bytes are no PNG.
    virtual Bitmap DecodePng(std::string_view bytes) = 0;
    virtual FontMetrics& Fonts() = 0;

    virtual void SetClip(const std::optional<Rect>& world) = 0;
    virtual void DrawPicture(const Picture& picture, const Affine& toWorld, Color tint,
                             Blend blend = Blend::Normal) = 0;
    virtual void DrawMesh(const Picture& picture, std::span<const MeshPoint> triangles, const Affine& toWorld,
                          Color tint, Blend blend) = 0;
    virtual void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Rect& rect, const Affine& toWorld,
                            Color tint) = 0;
    virtual void DrawGlyph(const Glyph& glyph, const Affine& toWorld, Color color) = 0;
    virtual void FillRect(const Rect& rect, const Affine& toWorld, Color color) = 0;
    /// Shows the content, which lies inside `world`, only where the mask draws. Masks do not nest.
    virtual void DrawMasked(const Rect& world, const std::function<void()>& drawContent,
                            const std::function<void()>& drawMask) = 0;
};

/// Draws the scene as it stands now and returns its pixels; empty where there is no painter.
Bitmap CaptureScreen();

}  // namespace wk
