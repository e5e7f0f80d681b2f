#pragma once

#include "foundation/popups/UnlockModePopup.h"

namespace wk {

/// Announces, once, that PvP is open, and leads into the lobby.
class UnlockPvpPopup : public UnlockModePopup {
public:
    void Show() override;

protected:
    void TryNow() override;

private:
    void EnterLobby();
};

}  // namespace wk
