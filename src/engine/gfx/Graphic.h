#pragma once

#include "engine/core/Color.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Node.h"

namespace wk {

/// A component that draws, or that only catches taps. Switch it off with `SetEnabled(false)`.
class Graphic : public Component {
public:
    Color color;
    /// It catches the taps that land on it, for a handler on or above its node or just to keep them from what is
    /// behind.
    bool raycastTarget = false;

    /// `toWorld` maps the node's own space; `tint` is `color` with the inherited opacity.
    /// As the frame's draw list is made, before any node below this one is looked at.
    virtual void PrepareToDraw() {}
    virtual void Draw(Painter& /*painter*/, const Affine& /*toWorld*/, Color /*tint*/) {}
    virtual bool Contains(Vec2 local) const { return node().LocalRect().Contains(local); }
};

/// The node's rectangle catches taps and shows nothing.
class HitArea : public Graphic {
public:
    HitArea() { raycastTarget = true; }
};

}  // namespace wk
