#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// Tells the player that the pet can now be visited.
class UnlockTalkingPopup : public UIBase {
public:
    Button* closeButton = nullptr;
    Button* tryNowButton = nullptr;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void EnterKitchen();
};

}  // namespace wk
