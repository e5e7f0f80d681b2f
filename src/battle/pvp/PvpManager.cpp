/*
 * Sets up the league and the arena at start, and guards the mode against a lost connection.
 * CheckConnection shows the waiting popup, tests the network and reports to its caller; on failure
 * HandleNoConnection first clears the screens and puts up a notice.
 */
#include "battle/pvp/PvpManager.h"

#include "ads/mediation/IronSourceMediationController.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/gift/GiftPvpController.h"
#include "battle/pvp/gift/GiftPvpPopup.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/league/RankCompletePvp.h"
#include "battle/pvp/league/RankPvpUI.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "battle/pvp/lobby/UnlockPvpPopup.h"
#include "battle/pvp/matching/MatchingPvpUI.h"
#include "battle/pvp/result/CompletePvpUI.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "platform/HttpsClient.h"

namespace wk {
namespace {

// Fetched only to see whether a request gets through; the answer's content is not used.
constexpr char kPublicPage[] = "https://example.com/";

}  // namespace

void PvpManager::Awake() {
    // Only the instance whose claim succeeds loads the league and the turn.
    if (Claim()) InitData();
}

void PvpManager::Start() { lobbyPvpUI->giftPvpController->InitData(); }

void PvpManager::InitData() {
    league.LoadOrCreate();
    gameplayPvp->node().SetActive(false);
    gameplayPvp->LoadTurn();
}

void PvpManager::CheckConnection(std::function<void(bool)> callback) {
    // The answer may arrive after the manager is gone. The handle is then empty, and neither the
    // popup nor the callback is touched.
    const auto finish = [self = Handle(this), callback = std::move(callback)](bool isConnected) {
        if (!self) return;
        Game().waitingPopup->SetActive(false);
        if (!isConnected) self->HandleNoConnection();
        Call(callback, isConnected);
    };
    Game().waitingPopup->SetActive(true);
    // The quick check spares a request when there is no network. In that case `finish` runs at
    // once, so the callback can be called before CheckConnection returns.
    if (Mediation().CheckInternet()) {
        Service<HttpsClient>().Get(kPublicPage, finish);
    } else {
        finish(false);
    }
}

void PvpManager::HandleNoConnection() {
    // These close right away, while the arena, the lobby and the HUD stay behind the notice until
    // its callback runs.
    const std::initializer_list<UIBase*> screens{unlockPvpPopup, matchingPvpUI, completePvpUI,
                                                 giftPvpPopup,   rankPvpUI,     rankCompletePvp};
    for (UIBase* screen : screens) screen->Hide();

    NotificationPopup& notice = *Game().notificationPopup;
    notice.isOpenning = false;
    notice.ShowWithTextCallback(Translate("CheckConnectionAndTryAgain"), [this] {
        gameplayPvp->node().SetActive(false);
        lobbyPvpUI->Hide();
        gameplayPvpUI->Hide();
    });
}

}  // namespace wk
