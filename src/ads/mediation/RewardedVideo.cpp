// The rewarded video of the mediation controller.
#include "ads/AdPolicy.h"
#include "ads/attribution/AdjustManager.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "data/InformationProject.h"
#include "engine/tween/Tween.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

namespace {

constexpr float kDurationShowLoadingRewardAds = 3;
/// The kit may report the reward a moment after the close.
constexpr float kLateRewardSeconds = 0.15f;

bool HasVideo() { return Service<MediationKit>().IsRewardedVideoAvailable(); }

void ShowWaiting(bool isShown) { Game().waitingPopup->SetActive(isShown); }

void StampReward() {
    if (Prefs().GetInt(DataGame::time_Delay_Show_Inter_Between_RewardToInter_FBRemote) == 0) return;
    Stamp({DataGame::timeShowInterAds_Between_Reward_Inter, DataGame::timeShowOpenAds_Reward_OpenAds});
}

}  // namespace

void IronSourceMediationController::ShowRewardedAd(Watched callBackWatched) {
    if (callRewardVideoDone_) return Call(callBackWatched, false);
    callRewardVideoDone_ = [callback = std::move(callBackWatched)](bool isWatched) {
        Call(callback, isWatched);
        DebugCustom::Log(isWatched ? "ISM: Showed Reward" : "ISM: Fail Show Reward");
    };
    LogEvent(DataGame::fbREQUEST_ADS);
    isGetRewarded_ = false;
    isShowingInterOrReward = true;

    if (Project().ignoreVideoAds) {
        GrantReward();
    } else if (Project().setDataMKT) {
        Game().notificationPopup->ShowWithTextCallback("Watched! - Ver MKT", [this] { GrantReward(); });
    } else if (HasVideo()) {
        PlayVideo();
    } else if (CheckInternet()) {
        StartRoutine(WaitForVideo());
    } else {
        RefuseReward("Disconnect!");
    }
}

Routine IronSourceMediationController::WaitForVideo() {
    ShowWaiting(true);
    const Tween wait = Tweens::Delay(
                           *this, kDurationShowLoadingRewardAds, [] {}, TimeBase::Real)
                           .SetId("WaitingLoadRewardAds");
    co_await Until([&wait] { return HasVideo() || !wait.IsActive(); });
    wait.Kill();
    Attribute(AdjustType::ad_reward_load);
    ShowWaiting(false);
    if (HasVideo()) {
        PlayVideo();
    } else {
        RefuseReward("AdsAreNotReady!");
    }
}

void IronSourceMediationController::PlayVideo() {
    StampReward();
    Service<MediationKit>().ShowRewardedVideo();
}

void IronSourceMediationController::HandleRewarded(MediationKit::RewardedEvent event) {
    using enum MediationKit::RewardedEvent;
    switch (event) {
        case Available: LogEvent(DataGame::fbREQUEST_ADS_SUCCESS); break;
        case Unavailable: DebugCustom::Log("ISM: Reward unavailable"); break;
        case Clicked: DebugCustom::Log("ISM: Reward clicked"); break;
        case Opened:
            isGetRewarded_ = false;
            Attribute(AdjustType::ad_reward_show);
            break;
        case Rewarded: isGetRewarded_ = true; break;
        case ShowFailed: RefuseReward("Sorry!SomethingWentWrong"); break;
        case Closed:
            if (callRewardVideoDone_) StartRoutine(DecideReward());
            break;
    }
}

Routine IronSourceMediationController::DecideReward() {
    isShowingInterOrReward = true;
    co_await RealSeconds(kLateRewardSeconds);
    co_await NextFrame();
    if (isGetRewarded_) {
        GrantReward();
    } else {
        RefuseReward("UnfinishedAd!");
    }
}

void IronSourceMediationController::GrantReward() {
    if (!callRewardVideoDone_) return;
    isShowingInterOrReward = false;
    StampReward();
    LogEvent(DataGame::fbADS_REWARD_COMPLETED);
    CallOnce(callRewardVideoDone_, true);
}

void IronSourceMediationController::RefuseReward(std::string_view noticeTerm) {
    if (!callRewardVideoDone_) return;
    isShowingInterOrReward = false;
    LogEvent(DataGame::fbADS_REWARD_FAIL);
    CallOnce(callRewardVideoDone_, false);
    ShowMessage(Translate(noticeTerm));
}

}  // namespace wk
