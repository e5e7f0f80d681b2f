// Where the home screen's buttons lead.
#include "ads/mediation/IronSourceMediationController.h"
#include "battle/mix/BattleMixManager.h"
#include "battle/mix/LobbyBattleMixUI.h"
#include "battle/profile/InforUserPopup.h"
#include "dressup/album/AlbumUI.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/home/HomeUIOld.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/settings/SettingPopup.h"
#include "foundation/tutorial/TeachTap.h"
#include "progression/missions/DailyMissionPopup.h"
#include "progression/shop/ShopUI.h"
#include "talking/minigame/ChooseMiniGameTalkingUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {
namespace {

// The tests for this lesson compare with 0, so any other value ends it.
constexpr int kBattleMixTaught = 2;

// The false result lets the entry methods tell the player why and refuse in one statement.
bool Refuse(std::string_view notice) {
    ShowNotice(notice);
    return false;
}

}  // namespace

void HomeUI::WireButtons() {
    makeMonsterButton->onClick.Add(this, &HomeUI::Make);
    OnTap(settingButton, [] {
        Game().settingPopup->Show();
        LogEvent(DataGame::fbSETTING_CLICK);
    });
    OnTap(inforButton, [] { Game().inforUserPopup->Show(); });
    OnTap(oldHomeButton, [this] {
        FadeBlack([this] {
            Hide();
            Game().homeUIOld->ShowWhenClosed();
        });
    });
    OnTap(shopButton, [this] {
        Hide();
        Game().shopUI->ShowWhenClosed();
    });
    OnTap(dailyMissionButton, [] { Game().dailyMissionPopup->Show(); });
    OnTap(parkButton, [this] { ShowAlbum(); });
    OnTap(battleMixButton, [this] { TapBattleMix(); });
    OnTap(talkingMonsterButton, [this] { ShowTalking(StatusTalking::Food, true); });
    OnTap(talkingMonsterReviewIOSButton, [this] { ShowTalkingReviewIOS(StatusTalking::Food); });
}

void HomeUI::Make() {
    PlaySound(Clips().tapPlayAudioClip);
    // With dress-up available the phase change takes over from here. While it is hidden, the same
    // call leads to the choice of mini-games instead.
    if (!GameplayUI::IsHideGameMix()) return Game().ChangePhaseGameplay();
    Hide();
    MiniGames().chooseMiniGameTalkingUI->ShowWhenClosed();
}

void HomeUI::TapBattleMix() {
    ShowBattleMode();
    // The first tap ends the lesson even if ShowBattleMode has refused, and the tap is logged
    // either way.
    if (Prefs().GetInt(DataGame::isClickButtonBattleMixInHomeTutorial) == 0) {
        Prefs().SetInt(DataGame::isClickButtonBattleMixInHomeTutorial, kBattleMixTaught);
        EndTeaching(*battleMixButton);
    }
    LogEvent(DataGame::fbBATTLE_PLAY);
}

void HomeUI::FadeToAlbum() {
    // Captures nothing of the home screen, which lets it be static and be called from elsewhere.
    // The origin is set before the phase changes, so the album has it when it opens.
    FadeBlack([] {
        Game().albumUI->SetDirectToAlbum(AlbumUI::DirectToAlbum::FromHome);
        Game().ChangePhaseAlbum();
    });
}

bool HomeUI::ShowAlbum() {
    // The button's visibility is the unlock test, so UpdateStateObjectsInHome must have run. The
    // switch is asked again below because it may have changed since then.
    if (!parkButton->node().IsActive()) return Refuse(Translate("NotReady"));
    if (GameplayUI::IsHideGameMix()) return Refuse(Translate("ComingSoon!"));
    FadeToAlbum();
    return true;
}

bool HomeUI::ShowTalking(StatusTalking status, bool hasShowTalking) {
    // The lock on screen decides, not a fresh look at the turns played. The notice names the turn
    // that unlocks the mode.
    if (lockTalkingMonsterButtonObject->IsActive()) {
        return Refuse(Format(Translate("NotiUnlockTalking"), GameManager::TurnUnlockTalking()));
    }
    FadeToPet(status, hasShowTalking);
    return true;
}

// Leaves out the lock test of ShowTalking, since the button for it stands in while the usual
// entries are hidden.
void HomeUI::ShowTalkingReviewIOS(StatusTalking status) { FadeToPet(status, true); }

void HomeUI::FadeToPet(StatusTalking status, bool showsScreen) {
    // The values are captured by copy because the callback can run after this method has returned.
    FadeBlack([this, status, showsScreen] {
        Hide();
        // Stored even when showsScreen is false; in that case the home screen closes and the pet
        // screen is not entered from here.
        TalkingManager::Instance().statusTalkingStartIn = status;
        if (showsScreen) TalkingManager::Instance().Enter(status);
    });
}

bool HomeUI::ShowBattleMode() {
    // Both tests come before Hide, so a refusal leaves the player on the home screen. A missing
    // entry gives a notice and a missing connection a message, and both return false.
    if (!HasBattleEntry()) return Refuse(Translate("NotificationRequieUnlockPvp"));
    if (!Mediation().CheckInternet()) {
        ShowMessage(Translate("Disconnect!"));
        return false;
    }
    Hide();
    Game().characterManager->node().SetActive(false);
    BattleMixManager::Instance().lobbyBattleMixUI->ShowWhenClosed();
    return true;
}

}  // namespace wk
