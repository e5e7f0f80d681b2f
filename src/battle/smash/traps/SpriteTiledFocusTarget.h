#pragma once

#include "engine/gfx/Sprite.h"

namespace wk {

/// Stretches a tiled sprite from one point to another. Nothing above the node may scale or mirror it.
class SpriteTiledFocusTarget : public Component {
public:
    Sprite* spriteRenderer = nullptr;
    Node* startPointObject = nullptr;
    Node* targetPointObject = nullptr;

protected:
    void LateUpdate() override {
        node().SetWorldPosition(startPointObject->WorldPosition());
        const Vec2 toTarget = targetPointObject->WorldPosition() - node().WorldPosition();
        spriteRenderer->tiledSize.x = Length(toTarget);
        node().SetWorldRotation(AngleOf(toTarget));
    }
};

}  // namespace wk
