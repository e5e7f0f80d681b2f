#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Animator;
class Button;

/// The gift box that drops into the lobby on a timer, from the second battle on.
class GiftPvpController : public Component {
public:
    Button* giftButton = nullptr;
    Animator* giftAnimator = nullptr;
    /// The delay has run out.
    bool isGiftCanShow = false;
    bool isGiftShowing = false;

    void InitData();
    void CanShowGift();
    /// Only while the lobby is shown.
    void ShowGift();
    /// Starts the delay anew.
    void CallbackInvoleShowGift();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void TeachTap();
    void Open();
    void HandleClosed(bool isClaim);
};

}  // namespace wk
