#pragma once

#include "data/PositionShowCollab.h"
#include "engine/scene/Singleton.h"
#include "platform/ads/DisplayAdsKit.h"

namespace wk {

class WaitLoadingUI;

/// The collab of Vietnamese devices: a collapsible banner, loaded anew for each screen that asks.
class BannerCollapsible : public Singleton<BannerCollapsible> {
public:
    /// Optional.
    WaitLoadingUI* waitLoadingUI = nullptr;
    /// On screen, expanded or collapsed.
    bool isShowing = false;
    bool isShowingFull = false;

    void Init();
    /// With `hasShowLoadDone` the game waits for the load, 2 s at most; without, the banner waits for the game.
    void LoadBannerAds(PositionShowCollab position, bool hasShowLoadDone);
    void SetContinueToShowLoadDone() { isShowLoadDone_ = true; }
    void SetIgnoreShowingOneTurn() { ignoreShowingOneTurn_ = true; }
    void ShowBanner();
    void HideBanner();
    void HideBannerDontShowReplay();

private:
    bool CheckCanLoad();
    bool IsPositionAllowed() const;
    Routine LoadAndShow();
    void RequestView();
    void HandleEvent(DisplayAd::Event event);
    void HandleAppOpenClosed();
    void SetWaiting(bool isWaiting);
    void ShowBannerAdsAfterLoad();
    void DestroyView();

    std::shared_ptr<BannerView> bannerView_;
    PositionShowCollab position_ = PositionShowCollab::Home_Screen;
    bool isCanShowCollabAfterHide_ = false;
    /// A load is in flight.
    bool isStreamShowing_ = false;
    bool isShowLoadDone_ = false;
    bool ignoreShowingOneTurn_ = false;
    RoutineHandle loadRoutine_;
};

}  // namespace wk
