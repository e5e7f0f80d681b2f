#pragma once

#include "ads/AdPolicy.h"
#include "engine/scene/Singleton.h"
#include "foundation/saving/DateTime.h"
#include "platform/ads/DisplayAdsKit.h"

namespace wk {

/// Keeps one app-open ad loaded, for the end of loading and for each return to the foreground.
class AppOpenAdManager : public Singleton<AppOpenAdManager> {
public:
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    /// Covers the game from just before the ad until its end.
    Node* bgBlackCanvasObject = nullptr;
    bool isShowingAd = false;
    // Listeners may join any of the six; only the opening and the close are ever raised.
    Event<> OnAdLoadedEvent;
    Event<> OnAdFailedToLoadEvent;
    Event<> OnAdOpeningEvent;
    Event<> OnAdFailedToShowEvent;
    Event<> OnUserEarnedRewardEvent;
    Event<> OnAdClosedEvent;

    static bool AdsRemoved() { return IsAdsRemoved(); }

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    bool CheckCanShowOpenAds() const;

protected:
    void Start() override;

private:
    void HandleLoad(std::shared_ptr<AppOpenAd> ad, const std::string& error);
    void HandleEvent(DisplayAd::Event event);
    void HandleClosed();
    Routine ShowAtEndOfFrame();
    void DropAd();
    void Uncover();

    std::shared_ptr<AppOpenAd> appOpenAd_;
    DateTime appOpenExpireTime_;
    /// From the decision to show until the ad has closed or failed.
    bool isCovering_ = false;
};

}  // namespace wk
