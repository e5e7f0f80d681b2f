/*
 * Runs the arena's screen: it wires buttons to the battle, slides the monster list in and out, and
 * pays the coins at the end. Taps go from here to the battle object, while power, health ratios
 * and requests for health bars come in through public methods. The bottom panel's resting position
 * is recorded by the first HideBottom, so ShowBottom does nothing before then.
 */
#include "battle/pvp/hud/GameplayPvpUI.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/hud/BoosterPvpElementUI.h"
#include "battle/pvp/hud/CoinAnimationClaim.h"
#include "battle/pvp/hud/ControllEndhancedListCharacterPvp.h"
#include "battle/pvp/hud/HealthPvpUI.h"
#include "battle/pvp/hud/SkillPvpElementUI.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/StateCanvasGroup.h"

namespace wk {
namespace {

constexpr float kFadeSeconds = 0.13f;
constexpr int kFlyingCoinsWin = 15;
constexpr int kFlyingCoinsLose = 5;
constexpr float kCoinsShownSeconds = 1.5f;

// Follows the manager's pointer on each call, so a stored callback reaches the battle that is
// current when tapped. The pointer must not be null by then.
GameplayPvp& Battle() { return *Pvp().gameplayPvp; }

}  // namespace

void GameplayPvpUI::SideViews::ShowPower(int power) const {
    powerText->SetText(PowerLabel(power));
    powerOnProcessVSText->SetText(PowerLabel(power));
}

void GameplayPvpUI::SideViews::ShowHealth(float ratio) const {
    // Rounds to the nearest whole percent and pads to two digits: 0.054 shows as 05%, 1 as 100%.
    percentHealthOnProcessVSText->SetText(fmt::format("{:02}%", std::lround(ratio * 100)));
    percentHealthOnProcessVSImage->fillAmount = ratio;
}

void GameplayPvpUI::Start() {
    OnTap(autoSelectButton, [this] { AutoSelect(); });
    OnTap(fightButton, [this] { Fight(); });
    boomSkillElementUI->SetData(Pvp().boomSkillPvpInfor, [] {
        Battle().UserBoomSkillHandle();
        LogEvent(DataGame::fbUSE_SKILL_x, "Boom");
    });
    healthSkillElementUI->SetData(Pvp().healthSkillPvpInfor, [] {
        Battle().UserHealthUp();
        LogEvent(DataGame::fbUSE_SKILL_x, "Health");
    });
    rocketBoosterUI->SetData(BoosterInPvp::Rocket, [] { Battle().UserRocketBoosterHandle(); });
    thorBoosterUI->SetData(BoosterInPvp::Thor, [] { Battle().UserThorBoosterHandle(); });
}

void GameplayPvpUI::Show() {
    // A repeated call on an open screen would restart the music and the opening animation.
    if (Opening()) return;
    UIBase::Show();
    PlayMusic(Clips().gameplayPvpMusicAudioClip);
    autoSelectButtonSCG->SetState(true, kFadeSeconds);
    SetFightOffered(false);
    groupBattleAnimator->Play("PrepareBattle");
}

void GameplayPvpUI::SetFightOffered(bool isOffered) { fightButtonSCG->SetState(isOffered, kFadeSeconds); }

void GameplayPvpUI::Fight() {
    // Without this, a tap in mid-fight would clear both skills' cooldowns.
    if (!Battle().IsPreparing()) return;
    PlaySound(Clips().fightPvpAudioClip);
    boomSkillElementUI->ResetSkill();
    healthSkillElementUI->ResetSkill();
    groupBattleAnimator->Play("PrepareToBattle");
    Battle().StartFight();
    EndFightTutorial();
}

void GameplayPvpUI::AutoSelect() {
    // A team below this size is filled up to it; a full one is emptied over as many rows as
    // PlacedMonsters() holds.
    const int teamSize = GameplayPvp::CountMonsterUserShow();
    if (std::ssize(Battle().characterGameplayPvpUsingUserList) < teamSize) {
        controllEndhanced->SelectRowCellView(teamSize);
    } else {
        controllEndhanced->DisSelectRowCellView(static_cast<int>(PlacedMonsters().size()));
    }
}

void GameplayPvpUI::ShowBottom() {
    if (!posBottomStart_) return;
    autoSelectButtonSCG->SetState(true, kFadeSeconds);
    SetFightOffered(false);
    // A slide still running would go on moving the panel after it is put back.
    Tweens::Kill(*bottomObject);
    bottomObject->position = *posBottomStart_;
    bottomIngorePowerSCG->SetState(true, 0);
}

void GameplayPvpUI::HideBottom(float speed) {
    // Recorded once only: a later call may find the panel displaced, and would store that as its
    // resting place.
    if (!posBottomStart_) posBottomStart_ = bottomObject->position;
    autoSelectButtonSCG->SetState(false, kFadeSeconds);
    SetFightOffered(false);
    // SpeedBased turns the last argument into a speed: 3 units at speed 6 take half a second.
    Tweens::MoveY(*bottomObject, posBottomMoveToHideObject->WorldPosition().y, speed)
        .SpeedBased()
        .Linear()
        .OnComplete([this] { bottomIngorePowerSCG->SetState(false, kFadeSeconds); });
}

HealthPvpUI& GameplayPvpUI::RegisterHealthUI() { return healthPvpUIPooling->GetObjectInPooling(); }

void GameplayPvpUI::ReturnHealthUI(HealthPvpUI& bar) { healthPvpUIPooling->ReturnObjectToPooling(bar); }

Routine GameplayPvpUI::GetCoinEndGame() {
    BlockInput(true);
    const bool hasLost = Battle().HasUserLost();
    // Copies of this callback share one flag through the shared_ptr. The exchange returns the old
    // value, so the first call pays and later ones do nothing, however often the animation calls
    // it.
    const Callback payOnce = [coins = hasLost ? coinLose : coinWin, isPaid = std::make_shared<bool>()] {
        if (!std::exchange(*isPaid, true)) Game().AddValueCoin(coins);
    };
    coinAnimator->Play("OutToIn");
    co_await coinAnimationClaim->ShowIEnum(hasLost ? kFlyingCoinsLose : kFlyingCoinsWin, coinPoint->WorldPosition(),
                                           payOnce);
    co_await RealSeconds(kCoinsShownSeconds);
    coinAnimator->Play("InToOut");
    // Pairs with the block at the top; input stays off until the coins have been shown.
    BlockInput(false);
}

}  // namespace wk
