#pragma once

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
    Event<> OnAdOpeningEvent;
    Event<> OnAdClosedEvent;

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    bool CheckCanShowOpenAds() const;

protected:
    void Start() override;

private:
    void HandleLoad(std::shared_ptr<AppOpenAd> ad, const std::string& error);
    void HandleEvent(DisplayAd::Event event);
    Routine ShowAtEndOfFrame();
    void DropAd();
    void Uncover();

    std::shared_ptr<AppOpenAd> appOpenAd_;
    DateTime appOpenExpireTime_;
    /// From the decision to show until the ad has closed or failed.
    bool isCovering_ = false;
};

}  // namespace wk
