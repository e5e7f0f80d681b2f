#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

class GameobjectPooling;

/// Coins that burst out of its node and then fly to a target.
class CoinAnimationClaim : public Component {
public:
    /// In the node's own units.
    float radius = 0;
    float explosionDuration = 0;
    float delayShowDuration = 0;
    float moveToTargetDuration = 0;
    GameobjectPooling* coinPooling = nullptr;

    /// `partMovedCallback` runs as each coin arrives at `target`, a place in the world.
    void Show(int count, Vec2 target, Callback partMovedCallback, Callback completeCallback);
    Routine ShowIEnum(int count, Vec2 target, Callback partMovedCallback, Callback completeCallback = {});
};

}  // namespace wk
