#pragma once

#include "engine/scene/Node.h"

namespace wk {

class CoinHitMouse;

/// One lane: it takes the player's taps, and tells its coins when it is struck.
class LineInHitMouse : public Component {
public:
    Node* pointSpawn = nullptr;
    /// Shown while a coin is on the lane.
    Node* starOnLineObject = nullptr;
    /// Its rectangle takes taps and strikes.
    Node* collider2D = nullptr;

    /// Given the lane's x.
    std::function<void(float)> callbackClick;
    Event<> callbackCharacterHitTo;

    float X() const { return node().WorldPosition().x; }
    bool HasCoin() const { return countCoinIn_ > 0; }
    void Click() const { Call(callbackClick, X()); }
    void AddCoin(CoinHitMouse& coin);
    void RemoveCoin(const CoinHitMouse& coin);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleFingerDown(Vec2 world);

    int countCoinIn_ = 0;
};

}  // namespace wk
