#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// Announces, once, that PvP is open, and leads into the lobby.
class UnlockPvpPopup : public UIBase {
public:
    Button* closeButton = nullptr;
    Button* tryNowButton = nullptr;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void EnterLobby();
};

}  // namespace wk
