#pragma once

#include <string_view>

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// What the gym's two results share: coins to claim once, or doubled for a video.
class GymClaimPopup : public UIBase {
public:
    Button* claimButton = nullptr;
    Button* claimX2Button = nullptr;

protected:
    explicit GymClaimPopup(std::string_view placement) : placement_(placement) {}

    void Awake() override;
    void SetClaimable(bool isClaimable);
    /// The coins have been paid.
    virtual void Claimed() = 0;

    int coin_ = 0;

private:
    void Pay(int times);

    std::string_view placement_;
};

}  // namespace wk
