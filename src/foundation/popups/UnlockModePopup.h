#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// What the popups that open a new mode share: a way to close them, and one to go and try the mode at once.
class UnlockModePopup : public UIBase {
public:
    Button* closeButton = nullptr;
    Button* tryNowButton = nullptr;

    void Hide() override;

protected:
    void Awake() override;

    /// The player has chosen to try the mode now.
    virtual void TryNow() = 0;
    /// Closes this popup and puts away the dressing-up screens that the mode replaces.
    void LeaveDressUp();
};

}  // namespace wk
