/*
 * Runs the village screen: Awake wires the buttons once, Show and Hide carry the background and
 * the idle game along with the screen, and Greet leads the player through the waiting popups. A
 * button that leaves for another screen calls Hide before it opens the next one. Greet is a
 * routine that outlives single frames, so it looks at isHideRunning again after each wait.
 */
#include "dressup/home/HomeUIOld.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "battle/pvp/lobby/UnlockPvpPopup.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/settings/SettingPopup.h"
#include "progression/idle/IdleHomeController.h"
#include "progression/idle/OfflineRewardPopup.h"
#include "progression/shop/ShopUI.h"
#include "talking/pet/TalkingManager.h"

namespace wk {
namespace {

constexpr std::size_t kSmallestTeam = 3;

// With two placed monsters this is false whatever the flags say; with three it is true once the
// talking monster tutorial is done, and only until isShowUnlockPvp is set.
bool IsPvpNews() {
    return Flag(DataGame::isCompleteTutorialOpenTalkingMonster) && !Flag(DataGame::isShowUnlockPvp) &&
           PlacedMonsters().size() >= kSmallestTeam;
}

}  // namespace

void HomeUIOld::Awake() {
    makeMonsterButton->onClick.Add(this, &HomeUIOld::Make);
    OnTap(settingButton, [] {
        Game().settingPopup->Show();
        LogEvent(DataGame::fbSETTING_CLICK);
    });
    OnTap(parkButton, [this] { OpenAlbum(); });
    OnTap(pvpButton, [this] { OpenPvp(); });
    OnTap(showListMonsterMainButton, [this] {
        // Hide switches bgObject off, so it has to be switched on afterwards; in the other order
        // the list would stand without its background.
        Hide();
        bgObject->SetActive(true);
        chooseMonsterMainUI->ShowWhenClosed();
    });
    OnTap(talkingMonsterButton, [this] {
        Hide();
        FadeBlack([] { TalkingManager::Instance().Enter(StatusTalking::Food); });
    });
    OnTap(shopButton, [this] {
        Hide();
        Game().shopUI->ShowWhenClosed();
    });
    OnTap(leaderboardButton, [this] { leaderboardHomeIdleUI->Show(); });
    OnTap(backButton, [] { FadeBlack([] { Game().ChangePhaseHome(); }); });
    if (GameplayUI::IsHideGameMix()) notificationButtonBattle->SetActive(false);
}

void HomeUIOld::Show() {
    // A call while the screen is already open must not start the idle game again.
    if (Opening()) return;
    UIBase::Show();
    bgObject->SetActive(true);
    playmixText->node().SetActive(!GameplayUI::IsHideGameMix());
    idleHomeController->Show();
    UpdateData();
}

void HomeUIOld::CallShowed() {
    UIBase::CallShowed();
    StartRoutine(Greet());
}

Routine HomeUIOld::Greet() {
    if (isHideRunning) co_return;
    if (offlineRewardPopup->CheckCanShow()) offlineRewardPopup->Show();
    // The condition already holds if no reward was shown, so both cases take the same path from
    // here.
    co_await Until([this] { return !offlineRewardPopup->Opening(); });
    // The player may have left during the wait, and the popup must not come up over another
    // screen.
    if (!isHideRunning && IsPvpNews()) Pvp().unlockPvpPopup->Show();
    co_await Until([] { return !Pvp().unlockPvpPopup->Opening(); });
    if (!isHideRunning) idleHomeController->Showed();
}

void HomeUIOld::Hide() {
    // If the screen is not open, or is already closing, only the base class acts. A second Hide
    // therefore leaves bgObject alone, which the list of main monsters may have switched on by
    // then.
    if (!isOpenning || isHideRunning) return UIBase::Hide();
    UIBase::Hide();
    bgObject->SetActive(false);
    idleHomeController->Hide();
}

void HomeUIOld::UpdateData() {
    idleHomeController->UpdateDollaTotal();
    idleHomeController->UpdateDollaUpOneSecond();
}

void HomeUIOld::Make() {
    Hide();
    Game().homeUI->Make();
}

void HomeUIOld::OpenAlbum() {
    if (GameplayUI::IsHideGameMix()) return ShowNotice(Translate("ComingSoon!"));
    // A locked park ignores the tap without a word, whereas a locked PvP button answers with a
    // notice.
    if (parkLockObject->IsActive()) return;
    HomeUI::FadeToAlbum();
    LogEvent(DataGame::fbALBUM_CLICK);
}

void HomeUIOld::OpenPvp() {
    if (GameplayUI::IsHideGameMix()) return ShowNotice(Translate("ComingSoon!"));
    if (pvpLockObject->IsActive()) return ShowNotice(Translate("NotificationRequieUnlockPvp"));
    // The screen stays as it is until the answer comes, and a failed connection leaves the player
    // here.
    Pvp().CheckConnection([this](bool isConnected) {
        if (!isConnected) return;
        LogEvent(DataGame::fbCLICK_PVP);
        Hide();
        Game().characterManager->node().SetActive(false);
        Pvp().lobbyPvpUI->ShowWhenClosed();
    });
}

}  // namespace wk
