#pragma once

#include "engine/core/Math.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class InforHuman;
class Text;
enum class StatusTalking;

/// The hub from which every mode is opened.
class HomeUI : public UIBase {
public:
    /// This button and the battle-mix button each sit in a frame, their parent, which is moved and pulsed.
    Button* makeMonsterButton = nullptr;
    Button* battleMixButton = nullptr;
    /// Where the make button's frame stands alone, and beside the battle-mix button.
    Vec2 posGlanvorButtonSingle;
    Vec2 posGlanvorButtonNormal;
    Button* settingButton = nullptr;
    Button* parkButton = nullptr;
    Button* shopButton = nullptr;
    Node* notiIconShopObject = nullptr;
    Button* dailyMissionButton = nullptr;
    Node* notiIconDailyMission = nullptr;
    Animator* dailyMissionIconAnimator = nullptr;
    Button* talkingMonsterButton = nullptr;
    Node* lockTalkingMonsterButtonObject = nullptr;
    Animator* talkingMonsterIconAnimator = nullptr;
    Button* inforButton = nullptr;
    InforHuman* userInfor = nullptr;
    /// Stands in for the dress-up entries while those are hidden.
    Button* talkingMonsterReviewIOSButton = nullptr;
    /// Leads to the older home screen, with its idle game and PvP.
    Button* oldHomeButton = nullptr;
    Text* playmixText = nullptr;

    void Show() override;
    void Hide() override;
    void UpdateStateObjectsInHome();

    // The two ways on that the village shares.
    void Make();
    static void FadeToAlbum();

    // Each answers whether the mode opens; one that does not tells the player why.
    bool ShowAlbum();
    bool ShowTalking(StatusTalking status, bool hasShowTalking);
    bool ShowBattleMode();
    /// Opens the pet mode whether or not it is unlocked.
    void ShowTalkingReviewIOS(StatusTalking status);

    /// The missions' notice and the pet's icon take turns at drawing the eye.
    void UpdateDailyMissionIcon(bool hasNotice);
    void UpdateTalkingMonsterIconAnimator(bool isAnimated);
    void UpdateUserInfor();

protected:
    void Awake() override;
    void CallShowed() override;

private:
    void WireButtons();
    void StartAttentionLoop();
    void TapBattleMix();
    void FadeToPet(StatusTalking status, bool showsScreen);
    bool HasBattleEntry() const;
};

}  // namespace wk
