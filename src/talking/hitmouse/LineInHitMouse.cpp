/*
 * Turns a finger landing on the lane into a click carrying its x, and passes strikes on to the
 * coins that AddCoin subscribed.
 */
#include "talking/hitmouse/LineInHitMouse.h"

#include "foundation/view/FingerController.h"
#include "talking/hitmouse/CoinHitMouse.h"

namespace wk {

void LineInHitMouse::OnEnable() {
    FingerController::Instance().fingerDowncallback.Add(this, &LineInHitMouse::HandleFingerDown);
    starOnLineObject->SetActive(false);
}

void LineInHitMouse::OnDisable() {
    // Find may give null, and then there is nothing to unsubscribe from.
    if (auto* finger = FingerController::Find()) finger->fingerDowncallback.Remove(this);
}

void LineInHitMouse::HandleFingerDown(Vec2 world) {
    // Taps are ignored while the game is paused at time scale 0.
    if (Time::Scale() != 0 && collider2D->WorldRect().Contains(world)) Click();
}

void LineInHitMouse::AddCoin(CoinHitMouse& coin) {
    callbackCharacterHitTo.Add(&coin, &CoinHitMouse::Climb);
    ++countCoinIn_;
    starOnLineObject->SetActive(true);
}

void LineInHitMouse::RemoveCoin(const CoinHitMouse& coin) {
    callbackCharacterHitTo.Remove(&coin);
    // The count is not checked, so each removal must match one AddCoin, or the star goes wrong.
    --countCoinIn_;
    starOnLineObject->SetActive(HasCoin());
}

}  // namespace wk
