#pragma once

#include "engine/scene/Component.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

class LineInHitMouse;

/// A coin that hops one step towards the hammer whenever its lane is struck. Its node's rectangle is its collider.
class CoinHitMouse : public Component {
public:
    int coin = 1;

    void Spawn(LineInHitMouse& line);
    void Climb();
    /// Takes it off the lane.
    void Release();
    /// Struck: it goes to the player's winnings.
    void Hide();

private:
    void StandAt(const Node& step);

    LineInHitMouse* line_ = nullptr;
    int indexStep_ = 0;
};

class CoinHitMousePooling : public GenericObjectPool<CoinHitMouse> {
public:
    CoinHitMouse& Spawn(LineInHitMouse& line);
};

}  // namespace wk
