#pragma once

#include "engine/gfx/Sprite.h"

namespace wk {

struct BodyPart;

/// A head, eye, mouth or accessory on a monster. Its node holds the player's placement and that node's parent mirrors
/// it. All parts are drawn about the head's centre; the parent stands at the part's own height instead, so that a mouth
/// grows, and an eye closes, where it is.
class PartSprite : public Sprite {
public:
    /// The head itself keeps the common origin.
    bool pivotsOnItself = true;

    /// Null shows nothing.
    void SetPicture(const Picture* newPicture);
    /// Shows `newPicture` as `part` places it.
    void Show(const Picture* newPicture, const BodyPart& part);
    /// Unfolds from nothing, facing right for +1 and left for -1.
    void PopIn(float direction);

    bool IsVisible() const { return node().IsActive() && picture; }
    Node& Mirror() const { return *node().Parent(); }

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;
    bool Contains(Vec2 local) const override { return Sprite::Contains(local + pivot_); }

private:
    Vec2 pivot_;
};

}  // namespace wk
