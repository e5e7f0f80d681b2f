/*
 * Draws a picture at its node, either once or tiled, and optionally through masks. Draw sets up
 * the pixel-to-world transform and DrawUnmasked does the painting, while PixelRect gives the
 * covered area to drawing, masking and hit testing alike.
 */
#include "engine/gfx/Sprite.h"

#include "engine/gfx/Patches.h"
#include "engine/ui/Canvas.h"

namespace wk {

void Sprite::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    if (!picture) return;
    const Affine pixelsToWorld = toWorld * Affine::Scaling(PixelSizeAt(node()));
    if (masks.empty()) return DrawUnmasked(painter, pixelsToWorld, tint);
    painter.DrawMasked(
        pixelsToWorld.Bounds(PixelRect()), [&] { DrawUnmasked(painter, pixelsToWorld, tint); },
        [&] { DrawMasks(painter); });
}

// The null check has to come first, as PixelRect reads the picture.
bool Sprite::Contains(Vec2 local) const { return picture && PixelRect().Contains(local / PixelSizeAt(node())); }

Rect Sprite::PixelRect() const {
    const Rect& bounds = picture->bounds;
    if (tiledSize == Vec2{}) return bounds;
    const Vec2 size = tiledSize / PixelSizeAt(node());
    // Bounds starting at x = -50 with a tiled width of 300 pixels cover -50 to 250.
    return Rect::Around({bounds.min.x + size.x / 2, bounds.Centre().y}, size);
}

void Sprite::DrawUnmasked(Painter& painter, const Affine& pixelsToWorld, Color tint) const {
    if (tiledSize == Vec2{}) return painter.DrawPicture(*picture, pixelsToWorld, tint, blend);
    const Rect area = PixelRect();
    // The area is also the window, which cuts off tiles that reach past it.
    painter.DrawMesh(*picture, Triangulate(*picture, Tile(*picture, area), area), pixelsToWorld, tint, blend);
}

void Sprite::DrawMasks(Painter& painter) const {
    for (const Handle<Graphic>& mask : masks) {
        // A mask is placed by its own node's transform, not by this sprite's.
        if (mask && mask->node().IsShown()) mask->Draw(painter, mask->node().ToWorld(), kWhite);
    }
}

}  // namespace wk
