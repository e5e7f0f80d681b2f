#include "battle/pvp/lobby/UnlockPvpPopup.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "dressup/complete/CompleteUI.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/home/HomeUIOld.h"
#include "dressup/monster/CharacterManager.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"

namespace wk {

void UnlockPvpPopup::Awake() {
    OnTap(closeButton, [this] { Hide(); });
    OnTap(tryNowButton, [this] {
        Pvp().CheckConnection([this](bool isConnected) {
            if (isConnected) EnterLobby();
        });
    });
}

void UnlockPvpPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    SetFlag(DataGame::isShowUnlockPvp);
}

void UnlockPvpPopup::Hide() {
    UIBase::Hide();
    Surroundings::SetBottomNativePanel(false);
}

void UnlockPvpPopup::EnterLobby() {
    Hide();
    Game().homeUI->Hide();
    Game().homeUIOld->Hide();
    Game().gameplayUI->Hide();
    Game().completeUI->Hide();
    Game().characterManager->node().SetActive(false);
    Pvp().lobbyPvpUI->ShowWhenClosed();
}

}  // namespace wk
