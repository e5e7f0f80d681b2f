#pragma once

#include <functional>

#include "engine/scene/Singleton.h"
#include "platform/ads/MediationKit.h"

namespace wk {

/// Drives the mediation kit: one interstitial, one bottom banner and the game's only rewarded video.
class IronSourceMediationController : public Singleton<IronSourceMediationController> {
public:
    using Watched = std::function<void(bool isWatched)>;

    /// From the request of an interstitial or a video until its outcome.
    bool isShowingInterOrReward = false;
    bool isStateBanner = false;
    Event<> callbackShowBanner;
    Event<> callbackHideBanner;
    /// Raised when an interstitial fails to show.
    Event<> callbackCloseInter;

    void Init();
    static bool CheckInternet();

    void LoadInterstitial();
    bool IsHasInterstitialReady() const;
    bool CheckCanShowInterestitial();
    void SetIgnoreInter() { isIgnoreInter_ = true; }
    /// Calls back once: when the ad opens, or as soon as it is clear that none will (at once while another ad is on
    /// its way).
    void ShowInterstitial(Callback callbackCompleteInter);

    /// Calls back once. A request while another is pending is refused.
    void ShowRewardedAd(Watched callBackWatched);

    void LoadBanner();
    void ToggleBannerVisibility(bool isEnable);

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    void HandleStarted();
    void HandleInterstitial(MediationKit::InterstitialEvent event);
    void HandleBanner(MediationKit::BannerEvent event);
    bool CheckCanShowBanner() const;
    Routine LoadBannerOnceStarted();

    void HandleRewarded(MediationKit::RewardedEvent event);
    Routine WaitForVideo();
    Routine DecideReward();
    void PlayVideo();
    void GrantReward();
    void RefuseReward(std::string_view noticeTerm);

    bool isInited_ = false;
    bool isIgnoreInter_ = false;
    bool isReadyBanner_ = false;
    bool isGetRewarded_ = false;
    Callback callbackCompleteInter_;
    Watched callRewardVideoDone_;
};

inline IronSourceMediationController& Mediation() { return IronSourceMediationController::Instance(); }

}  // namespace wk
