#pragma once

#include <string_view>
#include <vector>

#include "engine/gfx/Graphic.h"

namespace wk {

/// A picture in the world: its pivot on the node, 192 of its pixels to a unit.
class Sprite : public Graphic {
public:
    Sprite() = default;
    explicit Sprite(std::string_view name) : picture(Pictures::Get(name)) {}

    /// Null shows nothing.
    const Picture* picture = nullptr;
    Blend blend = Blend::Normal;
    /// When not zero, the picture is repeated over this many units, from the left edge of its bounds and centred in y.
    Vec2 tiledSize;
    /// When not empty, the sprite shows only where these draw. One that is disabled masks without being seen.
    std::vector<Handle<Graphic>> masks;

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;
    bool Contains(Vec2 local) const override;

private:
    /// What it covers, in the picture's pixels.
    Rect PixelRect() const;
    void DrawUnmasked(Painter& painter, const Affine& pixelsToWorld, Color tint) const;
    void DrawMasks(Painter& painter) const;
};

}  // namespace wk
