#pragma once

#include <memory>
#include <string_view>

#include "engine/gfx/Graphic.h"

namespace wk {

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A picture over its node's rectangle: nine-sliced if the picture has borders, else fitted or stretched.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string_view name) : picture(Pictures::Get(name)) {}

    /// Null shows nothing, unless `isSolid`.
    const Picture* picture = nullptr;
    /// Shown in place of the picture, such as a screen capture.
    std::shared_ptr<const Bitmap> bitmap;
    /// Fills the rectangle with the plain colour.
    bool isSolid = false;
    /// A plain picture keeps its shape and is centred.
    bool preserveAspect = true;
    /// Fits the inked part of the picture rather than its whole bounds: for icons of pictures with a far-off pivot.
    bool fitsInk = false;
    /// Scales the nine-slice borders. They also shrink by themselves where they would not fit.
    float sliceScale = 1;
    Blend blend = Blend::Normal;
    /// From the left, from the bottom, or clockwise from the top.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

private:
    void DrawPicture(Painter& painter, const Rect& area, const Affine& toWorld, Color tint) const;
    Rect Fitted(Vec2 shape, const Rect& area) const;
    Rect FilledPart(const Rect& whole) const;
};

}  // namespace wk
