#pragma once

#include "foundation/popups/UnlockModePopup.h"

namespace wk {

/// Tells the player that the pet can now be visited.
class UnlockTalkingPopup : public UnlockModePopup {
public:
    void Show() override;

protected:
    void TryNow() override;
};

}  // namespace wk
