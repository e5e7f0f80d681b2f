/*
 * Marks PvP as announced when the popup shows, and opens the lobby from TryNow after a connection
 * check.
 */
#include "battle/pvp/lobby/UnlockPvpPopup.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "dressup/home/HomeUIOld.h"
#include "foundation/Shortcuts.h"

namespace wk {

void UnlockPvpPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    SetFlag(DataGame::isShowUnlockPvp);
}

void UnlockPvpPopup::TryNow() {
    Pvp().CheckConnection([this](bool isConnected) {
        // Without a connection this callback does nothing, so the dress-up screens stay as they
        // are.
        if (isConnected) EnterLobby();
    });
}

void UnlockPvpPopup::EnterLobby() {
    LeaveDressUp();
    Game().homeUIOld->Hide();
    Pvp().lobbyPvpUI->ShowWhenClosed();
}

}  // namespace wk
