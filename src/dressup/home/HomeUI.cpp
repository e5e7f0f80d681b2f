/*
 * Decides what the home screen shows and what moves on it. Show sets the entries by the dress-up
 * switch, then places the battle and make buttons by the turns played; CallShowed follows with the
 * tutorial hand, the missions icon and the ad. Visible objects double as state: the lock and
 * notice nodes are read back to choose which icon moves, so they must be up to date before the
 * icons are.
 */
#include "dressup/home/HomeUI.h"

#include "ads/AdsManager.h"
#include "battle/profile/InforHuman.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/tutorial/TeachTap.h"
#include "foundation/tutorial/TutorialManager.h"
#include "progression/shop/ShopUI.h"

namespace wk {
namespace {

constexpr float kPulseScale = 1.06f;
constexpr float kPulseSeconds = 0.35f;
constexpr int kPulsesEach = 2;
constexpr Vec2 kBattleHandOffset{0.5f, 0};

Node& FrameOf(const Button* button) { return *button->node().Parent(); }

/// Back to its first pose, and from there on or off.
void Restart(Animator& animator, bool isOn) {
    animator.SetEnabled(isOn);
    animator.Play(animator.defaultState);
}

}  // namespace

void HomeUI::Awake() {
    WireButtons();
    StartAttentionLoop();
}

void HomeUI::StartAttentionLoop() {
    // Each frame pulses twice before the other takes over. A pulse takes 2 * 0.35 = 0.7 s, so a
    // full round of both buttons lasts 2.8 s.
    Sequence loop(*this);
    for (const Button* button : {makeMonsterButton, battleMixButton}) {
        for (int pulse = 0; pulse < kPulsesEach; ++pulse) {
            loop.Append(Tweens::Scale(FrameOf(button), kPulseScale, kPulseSeconds).Linear());
            loop.Append(Tweens::Scale(FrameOf(button), 1, kPulseSeconds).Linear());
        }
    }
    loop.SetLoops(kForever).SetId("ShowButtonHome");
}

void HomeUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    UpdateStateObjectsInHome();

    // The battle entry appears from turn 2. Until then the make button's frame takes the place
    // meant for it alone.
    const bool hasBattles = Game().turnPlay > 1;
    battleMixButton->node().SetActive(hasBattles);
    FrameOf(makeMonsterButton).position = hasBattles ? posGlanvorButtonNormal : posGlanvorButtonSingle;

    // Reads the lock that UpdateStateObjectsInHome has just set, so it cannot come before that
    // call.
    UpdateTalkingMonsterIconAnimator(!notiIconDailyMission->IsActive());
    Game().shopUI->UpdateStateFreeCoinButton();
    UpdateUserInfor();
}

void HomeUI::CallShowed() {
    UIBase::CallShowed();
    // The hand returns at every opening until TapBattleMix stores a value other than 0.
    if (Prefs().GetInt(DataGame::isClickButtonBattleMixInHomeTutorial) == 0) {
        TeachTap(*this, *battleMixButton, kBattleHandOffset);
    }

    Animator& missions = *dailyMissionIconAnimator;
    // A delay left from an earlier opening would otherwise cut the new animation short.
    Tweens::Kill(missions);
    Restart(missions, notiIconDailyMission->IsActive());
    // Lets the default clip play through once, then puts the icon back in its first pose and stops
    // it.
    Tweens::Delay(missions, missions.ClipLength(missions.defaultState), [&missions] { Restart(missions, false); });

    // Must come before the request below, which it is meant to affect: a tutorial or blocked input
    // keeps the ad from this turn.
    if (Game().tutorialManager->isShowing || IsInputBlocked()) Ads().SetIgnoreCollabShowingOneTurn();
    Ads().ShowCollab(PositionShowCollab::Home_Screen, true);
}

void HomeUI::Hide() {
    UIBase::Hide();
    Game().characterManager->node().SetActive(false);
}

void HomeUI::UpdateStateObjectsInHome() {
    const bool hasDressUp = !GameplayUI::IsHideGameMix();
    talkingMonsterReviewIOSButton->node().SetActive(!hasDressUp);
    for (Node* entry :
         {&talkingMonsterButton->node(), &dailyMissionButton->node(), &inforButton->node(), &oldHomeButton->node(),
          &playmixText->node(), &FrameOf(makeMonsterButton), &FrameOf(battleMixButton)}) {
        entry->SetActive(hasDressUp);
    }
    lockTalkingMonsterButtonObject->SetActive(!Game().IsUnlockTalking());
    parkButton->node().SetActive(hasDressUp && Flag(DataGame::isUnlockButtonAlbum));
}

bool HomeUI::HasBattleEntry() const {
    // Both levels count: the button is off before turn 2, its frame while dress-up is hidden.
    return battleMixButton->node().IsActive() && FrameOf(battleMixButton).IsActive();
}

void HomeUI::UpdateDailyMissionIcon(bool hasNotice) {
    notiIconDailyMission->SetActive(hasNotice);
    UpdateTalkingMonsterIconAnimator(!hasNotice);
}

void HomeUI::UpdateTalkingMonsterIconAnimator(bool isAnimated) {
    // The pet's icon moves only when the caller allows it and the pet mode is unlocked; otherwise
    // it rests in its first pose.
    Restart(*talkingMonsterIconAnimator, isAnimated && !lockTalkingMonsterButtonObject->IsActive());
}

void HomeUI::UpdateUserInfor() { userInfor->SetDataUser(); }

}  // namespace wk
