/*
 * Drops a gift box into the lobby and opens its popup. InitData clears the state and starts a
 * delay; when it ends, CanShowGift marks the gift ready and ShowGift plays it in or, if the node
 * isn't shown just then, OnEnable does so later. Closing the popup starts the delay anew. Until
 * the tap has been taught, the box is held back except on the tutorial turn.
 */
#include "battle/pvp/gift/GiftPvpController.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/PvpTutorial.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/gift/GiftPvpPopup.h"
#include "battle/pvp/lobby/LobbyPvpUI.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"

namespace wk {
namespace {

constexpr char kDropTimer[] = "CanShowGift";
constexpr int kDefaultDelaySeconds = 90;
constexpr float kDelayJitterSeconds = 15;
constexpr int kTutorialTurn = 2;
constexpr float kLeadInSeconds = 0.5f;
constexpr Vec2 kHandOffset{-0.1f, -0.2f};

bool IsTaught() { return Flag(DataGame::isCompleteTutorialClickGiftPvpPvp); }
bool IsTutorialDue() { return Pvp().gameplayPvp->odds.turnPvp == kTutorialTurn && !IsTaught(); }

}  // namespace

void GiftPvpController::Awake() { giftButton->onClick.Add(this, &GiftPvpController::Open); }

void GiftPvpController::OnEnable() {
    // The tutorial's box doesn't wait for the delay.
    if (IsTutorialDue()) isGiftCanShow = true;
    if (isGiftCanShow && (IsTaught() || IsTutorialDue())) ShowGift();
}

void GiftPvpController::InitData() {
    isGiftCanShow = false;
    isGiftShowing = false;
    CallbackInvoleShowGift();
}

void GiftPvpController::CallbackInvoleShowGift() {
    const int usual = Prefs().GetInt(DataGame::timeDelayGiftDrop_FBRemote, kDefaultDelaySeconds);
    // The delay is shifted by the full 15 seconds, one way or the other: 90 gives 75 or 105.
    const float jitter = Random::Range(0, 2) == 0 ? kDelayJitterSeconds : -kDelayJitterSeconds;
    CancelInvoke(kDropTimer);
    Invoke(kDropTimer, static_cast<float>(usual) + jitter, [this] { CanShowGift(); });
}

void GiftPvpController::CanShowGift() {
    isGiftCanShow = true;
    if (IsTaught()) ShowGift();
}

void GiftPvpController::ShowGift() {
    if (!node().IsShown()) return;
    isGiftShowing = true;
    giftAnimator->Play("Show");
    if (IsTutorialDue()) TeachTap();
}

void GiftPvpController::TeachTap() {
    BlockInput(true);
    const auto point = [this] {
        // Input comes back before the check, or leaving the lobby in that half second would keep
        // it blocked.
        BlockInput(false);
        if (!Pvp().lobbyPvpUI->IsStaying()) return;
        TeachPvpTap(*giftButton, kHandOffset, true, [] { SetFlag(DataGame::isCompleteTutorialClickGiftPvpPvp); });
    };
    // On real time, so that slowed game time can't prolong the input block.
    Tweens::Delay(*this, kLeadInSeconds, point, TimeBase::Real);
}

void GiftPvpController::Open() {
    GiftPvpPopup& popup = *Pvp().giftPvpPopup;
    if (!isGiftShowing || popup.Opening() || !Pvp().lobbyPvpUI->IsStaying()) return;
    PlaySound(Clips().tapPlayAudioClip);
    const auto closed = [this](bool isClaim) { HandleClosed(isClaim); };
    GetSetTimeSave::IsFreeToday(DataGame::isCanAddBoosterPvp) ? popup.ShowWithFree(closed) : popup.ShowWithAds(closed);
}

void GiftPvpController::HandleClosed(bool isClaim) {
    // Without a claim both flags keep their values, so the box remains and can be tapped again.
    if (isClaim) {
        isGiftCanShow = false;
        isGiftShowing = false;
        giftAnimator->Play("Hide");
    }
    CallbackInvoleShowGift();
    Pvp().lobbyPvpUI->CloseGiftPvpCallback();
}

}  // namespace wk
