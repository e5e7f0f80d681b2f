/*
 * Declares a health bar that follows a node at a fixed offset, and the pool that such bars are
 * drawn from.
 */
#pragma once

#include "battle/pvp/arena/BattleOdds.h"
#include "engine/core/Color.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

class Image;

/// The health bar that floats over a unit.
class HealthPvpUI : public Component {
public:
    Image* healthProcessImage = nullptr;
    Color userHealthColor;
    Color enemyHealthColor;

    void Show(Node& anchor, TypeCharacterGameplayPvp side, float fill, Vec2 offset);
    void SetProcess(float fill);
    void Hide();

protected:
    void LateUpdate() override;

private:
    // Empty before Show and after Hide; LateUpdate then leaves the bar where it is.
    Handle<Node> targetFocusObject_;
    Vec2 offset_;
};

class HealthPvpUIPooling : public GenericObjectPool<HealthPvpUI> {};

}  // namespace wk
