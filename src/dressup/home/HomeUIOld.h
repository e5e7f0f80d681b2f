#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class IdleHomeController;
class OfflineRewardPopup;
class Text;

/// The village: a second home screen, with the idle game and the way into PvP.
class HomeUIOld : public UIBase {
public:
    Button* makeMonsterButton = nullptr;
    Button* settingButton = nullptr;
    Button* parkButton = nullptr;
    Button* pvpButton = nullptr;
    Button* shopButton = nullptr;
    Button* showListMonsterMainButton = nullptr;
    Button* talkingMonsterButton = nullptr;
    Button* leaderboardButton = nullptr;
    Button* backButton = nullptr;
    Node* parkLockObject = nullptr;
    Node* pvpLockObject = nullptr;
    /// Also stands behind the list of main monsters.
    Node* bgObject = nullptr;
    IdleHomeController* idleHomeController = nullptr;
    Node* notificationButtonBattle = nullptr;
    Text* playmixText = nullptr;
    OfflineRewardPopup* offlineRewardPopup = nullptr;
    UIBase* chooseMonsterMainUI = nullptr;
    UIBase* leaderboardHomeIdleUI = nullptr;

    void Show() override;
    void Hide() override;
    void UpdateData();

protected:
    void Awake() override;
    void CallShowed() override;

private:
    /// What waits for the player, one thing after the other.
    Routine Greet();
    void Make();
    void OpenAlbum();
    void OpenPvp();
};

}  // namespace wk
