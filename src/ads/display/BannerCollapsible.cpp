/*
 * Loads a collapsible banner for one screen position, shows it when both the ad and the game are
 * ready, and otherwise falls back to the ordinary banner. LoadBannerAds checks the rules and
 * starts LoadAndShow, which requests a view, waits for HandleEvent to clear isStreamShowing_, then
 * waits for isShowLoadDone_ and shows the view. isStreamShowing_ also refuses a second load while
 * one is in flight. A collapsed view can be hidden and shown again, but an expanded one is
 * destroyed on hiding.
 */
#include "ads/display/BannerCollapsible.h"

#include "ads/AdPolicy.h"
#include "ads/AdsManager.h"
#include "ads/attribution/AdjustManager.h"
#include "ads/attribution/Revenue.h"
#include "ads/consent/CMPController.h"
#include "ads/display/AppOpenAdManager.h"
#include "ads/display/BannerMrec.h"
#include "ads/display/NativeAdsManager.h"
#include "data/InformationProject.h"
#include "engine/core/Random.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/DebugCustom.h"
#include "foundation/widgets/WaitLoadingUI.h"

namespace wk {

namespace {

constexpr double kLongestWaitSeconds = 2;

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // Only the x marks are replaced, so the 4 and the 8 stay as the version and variant digits
        // of a random UUID.
        if (digit == 'x') digit = "0123456789abcdef"[Random::Range(0, 16)];
    }
    return guid;
}

/// Null when the project has none.
const std::string* UnitOf(PositionShowCollab position) {
    // In test mode all positions share one unit. Otherwise the position's number is the index, so
    // with three units position 3 has none.
    if (Project().isAdsTest) return &Project().idTestCollab;
    const auto index = static_cast<std::size_t>(position);
    return index < Project().idAndroidBannerCollabs.size() ? &Project().idAndroidBannerCollabs[index] : nullptr;
}

}  // namespace

void BannerCollapsible::Init() {
    if (IsAdsRemoved()) return;
    DebugCustom::Log("BC: Load Banner Mediation");
    CMPController::Instance().callbackShow.Add(this, [this] {
        DebugCustom::Log("BC: Hide Banner - CMP");
        HideBanner();
    });
    AppOpenAdManager::Instance().OnAdOpeningEvent.Add(this, [this] {
        DebugCustom::Log("BC: Hide Banner - AOA");
        HideBanner();
    });
    AppOpenAdManager::Instance().OnAdClosedEvent.Add(this, &BannerCollapsible::HandleAppOpenClosed);
}

void BannerCollapsible::HandleAppOpenClosed() {
    if (isCanShowCollabAfterHide_ && isShowingFull) {
        DebugCustom::Log("BC: Call Show Banner - AOA Close");
        ShowBanner();
    } else if (!NativeAdsManager::IsBottomPanelActive()) {
        // The bottom native panel stands in for the ordinary banner, which returns only when that
        // panel is off.
        Ads().ToggleBanner(true);
    }
}

bool BannerCollapsible::IsPositionAllowed() const { return Flag(GetNamePositionShowCollabRemote(position_), true); }

bool BannerCollapsible::CheckCanLoad() {
    if (IsAdsRemoved()) {
        // A view loaded before the ads were removed goes as well.
        DestroyView();
        return Refuse("BC: Load fail - RemoveAds");
    }
    // The rectangle takes the bottom of the screen; it comes up over the loading screen and some popups.
    if (!Flag(DataGame::isShowBannerCollap_FBRemote) || CMPController::Instance().isShowingCMP ||
        BannerMrec::Instance().isShowing || std::exchange(ignoreShowingOneTurn_, false)) {
        // The one-turn skip is tested last, so a call refused for an earlier reason leaves it in
        // place for the next.
        return Refuse("BC: Load fail - Check");
    }
    if (!IsPositionAllowed()) return Refuse("BC: Load fail - Check Point");
    return !isStreamShowing_ || Refuse("BC: Load fail - StreamShowing");
}

void BannerCollapsible::LoadBannerAds(PositionShowCollab position, bool hasShowLoadDone) {
    // Set before the check, because CheckCanLoad judges the position through this member.
    position_ = position;
    if (!CheckCanLoad()) return;
    isStreamShowing_ = true;
    isShowLoadDone_ = hasShowLoadDone;
    // The earlier routine may still be waiting for the game and would show the banner a second
    // time. Stopping it skips its own clean-up, so the pause and the waiting UI are cleared here.
    loadRoutine_.Stop();
    SetWaiting(false);
    loadRoutine_ = StartRoutine(LoadAndShow());
}

Routine BannerCollapsible::LoadAndShow() {
    co_await Until([] { return Ads().isAdmobInited; });
    RequestView();
    // The game is held only once the ad kit is ready, so a slow start of the kit does not pause
    // it.
    SetWaiting(isShowLoadDone_);
    // Measured in real time because SetWaiting may have paused the game. A request at 100 s is
    // given up at 102 s.
    const double deadline = Time::Now(TimeBase::Real) + kLongestWaitSeconds;
    co_await Until([this, deadline] { return !isStreamShowing_ || Time::Now(TimeBase::Real) >= deadline; });
    SetWaiting(false);
    // Without hasShowLoadDone the routine stays here until SetContinueToShowLoadDone is called.
    co_await Until([this] { return isShowLoadDone_; });
    ShowBannerAdsAfterLoad();
}

void BannerCollapsible::RequestView() {
    DestroyView();
    Attribute(AdjustType::ad_collap_load);
    // A new load lifts the bar that HideBannerDontShowReplay sets.
    isCanShowCollabAfterHide_ = true;
    const std::string* unit = UnitOf(position_);
    // A position without a unit is treated as a failed load, which ends the wait in LoadAndShow at
    // once.
    if (!unit) return HandleEvent(DisplayAd::Event::LoadFailed);

    bannerView_ = Service<DisplayAdsKit>().CreateBannerView(*unit, DisplayAdsKit::kBanner, std::nullopt);
    bannerView_->onEvent = [this](DisplayAd::Event event) { HandleEvent(event); };
    bannerView_->onPaid = [](const AdValue& value) {
        Revenue::Push(Revenue::kCollab, Revenue::ReportDisplayAd(value));
    };
    // Hidden before the load, so that the banner does not appear before ShowBannerAdsAfterLoad has
    // made its checks.
    bannerView_->Hide();
    DebugCustom::Log("BC: Call Load");
    bannerView_->Load({{"collapsible", "bottom"}, {"collapsible_request_id", NewGuid()}});
}

void BannerCollapsible::HandleEvent(DisplayAd::Event event) {
    // The view goes before the flag is cleared, so the waiting routine finds no view and turns to
    // the ordinary banner.
    if (event == DisplayAd::Event::LoadFailed) DestroyView();
    if (event == DisplayAd::Event::Loaded || event == DisplayAd::Event::LoadFailed) isStreamShowing_ = false;
    // The expanded part has folded but the banner is still on screen, so HideBanner will now keep
    // the view.
    if (event == DisplayAd::Event::Closed) {
        isShowing = true;
        isShowingFull = false;
    }
}

void BannerCollapsible::SetWaiting(bool isWaiting) {
    (isWaiting ? DRUtility::SetPauseGame : DRUtility::SetResumeGame)(TagTimeScaleSet::BannerCollab);
    if (waitLoadingUI) waitLoadingUI->node().SetActive(isWaiting);
}

void BannerCollapsible::ShowBannerAdsAfterLoad() {
    // After a timeout the load is still in flight, so the ordinary banner takes the place. If the
    // ad arrives later, it stays hidden until ShowBanner is called.
    if (!bannerView_ || isStreamShowing_) {
        if (NativeAdsManager::IsBottomPanelActive()) return;
        DebugCustom::Log(bannerView_ ? "BC: ShowBannerAdsAfterLoad Fail - isStreamShowing"
                                     : "BC: ShowBannerAdsAfterLoad Fail - exist _bannerView");
        return Ads().ToggleBanner(true);
    }
    // The rules are asked again because a form, a rectangle or a panel may have come up during the
    // load. These three cases leave the ordinary banner as it is; a refused position turns it on.
    if (CMPController::Instance().isShowingCMP) return DebugCustom::Log("BC: Ignore by CMP Showing");
    if (BannerMrec::Instance().isShowing) return DebugCustom::Log("BC: Ignore by MREC Showing");
    if (NativeAdsManager::IsBottomPanelActive()) return DebugCustom::Log("BC: Ignore by BottomNative");
    if (!IsPositionAllowed()) {
        DebugCustom::LogFormat("BC: Ignore by Position {0}",
                               kPositionShowCollabNames.at(static_cast<std::size_t>(position_)));
        return Ads().ToggleBanner(true);
    }
    isShowing = isShowingFull = true;
    Attribute(AdjustType::ad_collap_show);
    bannerView_->Show();
    // Both banners use the bottom of the screen, so the ordinary one makes way.
    Ads().ToggleBanner(false);
}

void BannerCollapsible::ShowBanner() {
    if (isCanShowCollabAfterHide_) return ShowBannerAdsAfterLoad();
    DebugCustom::Log("BC: Call Show Banner - isCanShowCollabAfterHide false");
}

void BannerCollapsible::HideBanner() {
    // DestroyView empties bannerView_, so the next line acts only on a collapsed or not yet shown
    // view.
    if (isShowingFull) DestroyView();
    if (bannerView_) bannerView_->Hide();
    isShowing = false;
}

void BannerCollapsible::HideBannerDontShowReplay() {
    isCanShowCollabAfterHide_ = false;
    HideBanner();
}

void BannerCollapsible::DestroyView() {
    if (const auto view = std::exchange(bannerView_, nullptr)) view->Destroy();
    isShowing = isShowingFull = false;
}

}  // namespace wk
