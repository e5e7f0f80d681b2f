/*
 * Draws one of three things over the node's rectangle: a bitmap if set, else a plain colour, else
 * a picture. A picture without slices or partial fill is drawn directly; otherwise it is cut into
 * triangles first.
 */
#include "engine/ui/Image.h"

#include "engine/gfx/Patches.h"
#include "engine/ui/Canvas.h"

namespace wk {

void Image::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    const Rect area = node().LocalRect();
    if (area.IsEmpty()) return;
    if (bitmap) {
        if (bitmap->pixels.empty()) return;
        painter.DrawBitmap(bitmap, Fitted({bitmap->width, bitmap->height}, area), toWorld, tint);
    } else if (isSolid) {
        painter.FillRect(FilledPart(area), toWorld, tint);
    } else if (picture) {
        DrawPicture(painter, area, toWorld, tint);
    }
}

void Image::DrawPicture(Painter& painter, const Rect& area, const Affine& toWorld, Color tint) const {
    const bool isSliced = picture->slice != Borders{};
    const Rect& source = fitsInk ? picture->ink : picture->bounds;
    const Affine toLocal =
        isSliced ? Affine::Scaling(sliceScale * PixelSizeAt(node())) : Stretching(source, Fitted(source.Size(), area));
    if (!isSliced && fillMethod == FillMethod::None) {
        return painter.DrawPicture(*picture, toWorld * toLocal, tint, blend);
    }

    // Patches are laid out in the picture's own space, so a sliced image takes its rectangle back
    // there; `toLocal` then undoes this for drawing.
    const Rect whole = isSliced ? toLocal.Inverse().Bounds(area) : source;
    const auto patches = isSliced ? NineSlice(*picture, whole) : std::vector<Patch>{{source, source}};
    std::vector<MeshPoint> triangles = Triangulate(*picture, patches, FilledPart(whole));
    // `FilledPart` leaves a radial fill whole, so the sweep does all of its cutting.
    if (fillMethod == FillMethod::Radial) triangles = Sweep(triangles, whole.Centre(), fillAmount);
    painter.DrawMesh(*picture, triangles, toWorld * toLocal, tint, blend);
}

Rect Image::Fitted(Vec2 shape, const Rect& area) const { return preserveAspect ? FitInside(shape, area) : area; }

Rect Image::FilledPart(const Rect& whole) const {
    // The clamp keeps the part inside the whole: on a width of 200, an amount of 0.25 shows the
    // left 50, and 1.5 shows all 200.
    if (fillMethod == FillMethod::Horizontal) return {whole.min, whole.At({Clamp01(fillAmount), 1})};
    if (fillMethod == FillMethod::Vertical) return {whole.min, whole.At({1, Clamp01(fillAmount)})};
    return whole;
}

}  // namespace wk
