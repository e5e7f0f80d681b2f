#pragma once

#include <filesystem>
#include <memory>

#include "engine/gfx/Painter.h"

struct SDL_Window;

namespace wk {

/// Draws into a window. The view keeps its shape and is centred between bars. It may serve one app after another.
class SdlPainter final : public Painter {
public:
    /// `assets` is the baked folder. Throws, with a line for the player, when there is no GL renderer or no fonts.
    SdlPainter(SDL_Window* window, const std::filesystem::path& assets, bool vsync = false);
    ~SdlPainter() override;

    /// Shows the frame that was just ended; it can no longer be captured.
    void Present();
    /// Waits until the frame that was just ended is really drawn, for timing it.
    void Finish();
    /// Whether the driver agreed to make `Present` wait for the display.
    bool HasVsync() const;
    /// From window coordinates to fractions of a picture of this width over height, from its top left.
    Vec2 WindowToScreen(Vec2 point, float aspect) const;

    void BeginFrame(const Rect& view) override;
    void EndFrame() override;
    Bitmap Capture() override;
    std::string EncodePng(const Bitmap& bitmap) override;
    Bitmap DecodePng(std::string_view bytes) override;
    FontMetrics& Fonts() override;

    void SetClip(const std::optional<Rect>& world) override;
    void DrawPicture(const Picture& picture, const Affine& toWorld, Color tint, Blend blend = Blend::Normal) override;
    void DrawMesh(const Picture& picture, std::span<const MeshPoint> triangles, const Affine& toWorld, Color tint,
                  Blend blend) override;
    void DrawBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Rect& rect, const Affine& toWorld,
                    Color tint) override;
    void DrawGlyph(const Glyph& glyph, const Affine& toWorld, Color color) override;
    void FillRect(const Rect& rect, const Affine& toWorld, Color color) override;
    void DrawMasked(const Rect& world, const std::function<void()>& drawContent,
                    const std::function<void()>& drawMask) override;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace wk
