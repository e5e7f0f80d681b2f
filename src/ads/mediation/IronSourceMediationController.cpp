#include "ads/mediation/IronSourceMediationController.h"

#include "ads/AdPolicy.h"
#include "ads/AdsManager.h"
#include "ads/attribution/AdjustManager.h"
#include "ads/attribution/Revenue.h"
#include "ads/display/AppOpenAdManager.h"
#include "ads/display/NativeAdsManager.h"
#include "battle/mix/BattleMixManager.h"
#include "data/InformationProject.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/DebugCustom.h"
#include "platform/Reachability.h"

namespace wk {

namespace {

constexpr int kInterToInterSeconds = 25;
constexpr int kStartToInterSeconds = 10;

MediationKit& Kit() { return Service<MediationKit>(); }

bool IsTurnLateEnough() {
    const BattleMixManager* duel = BattleMixManager::Find();
    if (duel && duel->isBattlePlaying)
        return duel->TurnPK() > 1 || Refuse("ISM: ISM - CheckInter fail: BattleMixManager turnPlay");
    return HasReachedAdTurn() || Refuse("ISM: ISM - CheckInter fail: GameManager turnPlay");
}

}  // namespace

void IronSourceMediationController::Init() {
    const std::string& appKey = Project().isAdsTest ? Project().appKeyTest : Project().appKeyAndroidReal;
    if (Project().isAdsTest) {
        Kit().ValidateIntegration();
        DebugCustom::Log("ISM: Version " + Kit().Version());
    }
    Kit().SetHandlers({
        .started = [this] { HandleStarted(); },
        .rewarded = [this](auto event) { HandleRewarded(event); },
        .interstitial = [this](auto event) { HandleInterstitial(event); },
        .banner = [this](auto event) { HandleBanner(event); },
        .impression = Revenue::ReportMediation,
    });
    Kit().StartAdQuality(appKey);
    Kit().Start(appKey);
}

void IronSourceMediationController::HandleStarted() {
    isInited_ = true;
    if (IsAdsRemoved()) return;
    LoadBanner();
    LoadInterstitial();
}

bool IronSourceMediationController::CheckInternet() { return Service<Reachability>().IsReachable(); }

void IronSourceMediationController::OnApplicationFocus(bool hasFocus) {
    DebugCustom::LogFormat("ISM: OnApplicationPause = {0}", !hasFocus);
    Kit().SetPaused(!hasFocus);
}

void IronSourceMediationController::LoadInterstitial() {
    DebugCustom::Log("ISM: Start Load Inter");
    Kit().LoadInterstitial();
    LogEvent(DataGame::fbREQUEST_ADS);
    Attribute(AdjustType::ad_inters_load);
}

bool IronSourceMediationController::IsHasInterstitialReady() const { return Kit().IsInterstitialReady(); }

bool IronSourceMediationController::CheckCanShowInterestitial() {
    using namespace DataGame;
    if (!IsSwitchedOn(RemoteConfigDataEnum::interAds_isShowInter_FBRemote))
        return Refuse("ISM: ISM - CheckInter fail: interAds_isShowInter_FBRemote");
    const bool isCool = HaveElapsed({
        {timeShowInterAds_Between_Inter_Inter, time_Delay_Show_Inter_Between_InterToInter_FBRemote,
         kInterToInterSeconds, "ISM: ISM - CheckInter fail: timeShowInterAdsBetween_Inter_InterToNow"},
        {timeShowInterAds_Between_Reward_Inter, time_Delay_Show_Inter_Between_RewardToInter_FBRemote, 0,
         "ISM: ISM - CheckInter fail: timeShowInterAdsBetween_Reward_InterToNow"},
        {timeShowInterAds_Between_OpenAds_Inter, time_Delay_Show_Inter_Between_OpenAdsToInter_FBRemote, 0,
         "ISM: ISM - CheckInter fail: timeShowInterAdsBetween_OpenAds_Inter"},
        {timeShowInterAds_Between_StartGame_Inter, time_Delay_Show_Inter_Between_StartGameToInter_FBRemote,
         kStartToInterSeconds, "ISM: ISM - CheckInter fail: timeShowInterAds_Between_StartGame_Inter"},
    });
    if (!isCool || !IsTurnLateEnough()) return false;
    if (AppOpenAdManager::Instance().isShowingAd) return Refuse("ISM: ISM - CheckInter fail: AOA isShowingAd");
    if (std::exchange(isIgnoreInter_, false)) return Refuse("ISM: ISM - CheckInter fail: isIgnoreInter");
    return true;
}

void IronSourceMediationController::ShowInterstitial(Callback callbackCompleteInter) {
    // The caller of an ad on its way keeps it; one more request goes on at once.
    if (callbackCompleteInter_) return Call(callbackCompleteInter);
    callbackCompleteInter_ = std::move(callbackCompleteInter);
    const bool isAllowed = !IsAdsRemoved() && CheckCanShowInterestitial();
    // A request that shows nothing leaves the flag to the ad or video that is on its way.
    if (isAllowed && Kit().IsInterstitialReady()) {
        isShowingInterOrReward = true;
        LogEvent(DataGame::fbSHOW_INTER_SUCCESS);
        Stamp({DataGame::timeShowOpenAds_InterAds_OpenAds});
        Kit().ShowInterstitial();
        DebugCustom::Log("ISM: Showed Inter");
        return;
    }
    CallOnce(callbackCompleteInter_);
    if (isAllowed && CheckInternet()) {
        LogEvent(DataGame::fbSHOW_INTER_FAIL);
        LoadInterstitial();
    }
}

void IronSourceMediationController::HandleInterstitial(MediationKit::InterstitialEvent event) {
    using enum MediationKit::InterstitialEvent;
    switch (event) {
        case Ready: LogEvent(DataGame::fbREQUEST_ADS_SUCCESS); break;
        case LoadFailed: DebugCustom::Log("ISM: Inter failed to load"); break;
        case Clicked: DebugCustom::Log("ISM: Inter clicked"); break;
        case Opened: CallOnce(callbackCompleteInter_); break;
        case Shown:
            Attribute(AdjustType::ad_inters_show);
            CallOnce(callbackCompleteInter_);
            break;
        case ShowFailed:
            isShowingInterOrReward = false;
            callbackCloseInter();
            CallOnce(callbackCompleteInter_);
            LoadInterstitial();
            break;
        case Closed:
            isShowingInterOrReward = false;
            CallOnce(callbackCompleteInter_);
            LoadInterstitial();
            Stamp({DataGame::timeShowInterAds_Between_Inter_Inter, DataGame::timeShowOpenAds_InterAds_OpenAds});
            break;
    }
}

void IronSourceMediationController::LoadBanner() { StartRoutine(LoadBannerOnceStarted()); }

Routine IronSourceMediationController::LoadBannerOnceStarted() {
    DebugCustom::Log("ISM: Load Banner WaitInit");
    co_await Until([this] { return isInited_; });
    if (isReadyBanner_) co_return;
    DebugCustom::Log("ISM: Load Banner Start");
    Kit().LoadBanner();
    Attribute(AdjustType::ad_banner_load);
}

bool IronSourceMediationController::CheckCanShowBanner() const {
    if (IsAdsRemoved()) return Refuse("ISM: Ignore Show Banner Ads - RemoveAds");
    if (!IsSwitchedOn(RemoteConfigDataEnum::bannerAds_isShowBanner_FBRemote))
        return Refuse("ISM: Ignore Show Banner Ads - isShowBanner");
    if (Ads().IsCollabShowing()) return Refuse("ISM: Ignore Show Banner Ads - Collab");
    if (NativeAdsManager::IsBottomPanelActive()) return Refuse("ISM: Ignore Show Banner Ads - Bottom Native");
    return isReadyBanner_ || Refuse("ISM: Not ready Banner");
}

void IronSourceMediationController::ToggleBannerVisibility(bool isEnable) {
    if (isEnable) {
        if (!CheckCanShowBanner()) return;
        DebugCustom::Log("ISM: Show Banner");
        Kit().DisplayBanner();
        callbackShowBanner();
    } else {
        DebugCustom::Log("ISM: Hide Banner");
        Kit().HideBanner();
        callbackHideBanner();
    }
    isStateBanner = isEnable;
}

void IronSourceMediationController::HandleBanner(MediationKit::BannerEvent event) {
    using enum MediationKit::BannerEvent;
    switch (event) {
        case Loaded:
            isReadyBanner_ = true;
            ToggleBannerVisibility(true);
            break;
        case LoadFailed: isReadyBanner_ = false; break;
        case Presented: Attribute(AdjustType::ad_banner_show); break;
        case Clicked: DebugCustom::Log("ISM: Banner clicked"); break;
        case Dismissed: DebugCustom::Log("ISM: Banner dismissed"); break;
        case LeftApplication: DebugCustom::Log("ISM: Banner left the application"); break;
    }
}

}  // namespace wk
