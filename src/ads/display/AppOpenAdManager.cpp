/*
 * Keeps an app-open ad ready and shows it over a black canvas when the app comes to the
 * foreground. ShowAppOpenAd checks the rules, ShowAtEndOfFrame covers the game and shows the ad,
 * and HandleEvent follows it until HandleClosed uncovers the game and requests the next.
 * isCovering_ ties these steps together: while it is set, no second show starts and no newly
 * loaded ad replaces the current one.
 */
#include "ads/display/AppOpenAdManager.h"

#include "ads/AdPolicy.h"
#include "ads/attribution/AdjustManager.h"
#include "ads/attribution/Revenue.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "ads/native/NativeAdsVLTController.h"
#include "data/InformationProject.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

namespace {

DisplayAdsKit& Kit() { return Service<DisplayAdsKit>(); }

// Restarts the delay to the next app-open ad and the one to the next interstitial. It runs at the
// decision to show and again at the close, so after a close both delays count from there.
void StampOpenAd() {
    Stamp({DataGame::timeShowOpenAds_OpenAds_OpenAds, DataGame::timeShowInterAds_Between_OpenAds_Inter});
}

}  // namespace

void AppOpenAdManager::Start() {
    Uncover();
    Kit().SetAppStateListener([this](DisplayAdsKit::AppState state) {
        const bool isForeground = state == DisplayAdsKit::AppState::Foreground;
        // The listener only notes the state; the show itself waits for the game's update, since it
        // touches nodes and starts a routine.
        Kit().ExecuteInUpdate([this, isForeground] {
            DebugCustom::LogFormat("AOA: App State is {0}", isForeground ? "Foreground" : "Background");
            if (isForeground) ShowAppOpenAd();
        });
    });
}

void AppOpenAdManager::RequestAndLoadAppOpenAd() {
    DebugCustom::Log("AOA: Requesting App Open ad.");
    // The old ad goes before the request is made, so nothing is available until the load succeeds.
    DropAd();
    Attribute(AdjustType::ad_aoa_load);
    Kit().LoadAppOpenAd(Project().showDebugLog ? Project().idTestAppOpen : Project().id_Android_AppOpen,
                        std::bind_front(&AppOpenAdManager::HandleLoad, this));
}

void AppOpenAdManager::HandleLoad(std::shared_ptr<AppOpenAd> ad, const std::string& error) {
    if (!ad) return DebugCustom::Log("AOA: App open ad failed to load: " + error);
    // Of two loads that overlap, the later must not replace an ad that is on screen.
    if (isCovering_) return ad->Destroy();
    DropAd();
    appOpenAd_ = std::move(ad);
    // The lifetime counts from the load, not from the request: an ad loaded at 10:00 can be shown
    // until just before 14:00.
    appOpenExpireTime_ = DateTime::Now() + APPOPEN_TIMEOUT;
    appOpenAd_->onEvent = [this](DisplayAd::Event event) { HandleEvent(event); };
    appOpenAd_->onPaid = [](const AdValue& value) {
        AdjustManager::Instance().PushEvent(AdjustType::ad_aoa_rev, Revenue::ReportDisplayAd(value));
    };
}

void AppOpenAdManager::HandleEvent(DisplayAd::Event event) {
    switch (event) {
        case DisplayAd::Event::Opened:
            // Listeners run while isShowingAd is still false. BannerCollapsible takes its banner
            // away here.
            OnAdOpeningEvent();
            isShowingAd = true;
            LogEvent(DataGame::fbSHOW_OPEN_ADS_SUCCESS);
            Attribute(AdjustType::ad_aoa_show);
            break;
        case DisplayAd::Event::Closed:
            // The kit may report the close on a thread of its own.
            Kit().ExecuteInUpdate([this] { HandleClosed(); });
            break;
        case DisplayAd::Event::ShowFailed:
            LogEvent(DataGame::fbSHOW_OPEN_ADS_FAIL);
            // The request goes through DropAd, which also removes the black canvas left by the
            // failed show.
            RequestAndLoadAppOpenAd();
            break;
        case DisplayAd::Event::Impression: DebugCustom::Log("AOA: Impression"); break;
        case DisplayAd::Event::Clicked: DebugCustom::Log("AOA: Clicked"); break;
        default: break;
    }
}

void AppOpenAdManager::HandleClosed() {
    Uncover();
    // Listeners find the canvas gone but isShowingAd still true.
    OnAdClosedEvent();
    isShowingAd = false;
    Attribute(AdjustType::ad_aoa_close);
    StampOpenAd();
    // A shown ad is spent, so this destroys it and loads its successor.
    RequestAndLoadAppOpenAd();
}

bool AppOpenAdManager::IsAppOpenAdAvailable() const {
    return appOpenAd_ && appOpenAd_->CanShow() && DateTime::Now() < appOpenExpireTime_;
}

bool AppOpenAdManager::CheckCanShowOpenAds() const {
    using namespace DataGame;
    using enum RemoteConfigDataEnum;
    if (!IsSwitchedOn(openAds_isShowOpenAds_FBRemote)) return Refuse("AOA: Check fail - isShowOpenAds");
    // The delays after an interstitial, an app-open ad and a video must all have run out.
    const bool isCool = HaveElapsed({
        {timeShowOpenAds_InterAds_OpenAds, time_Delay_Show_OpenAds_Between_InterToOpenAds_FBRemote, 0,
         "AOA: Check fail - after an interstitial"},
        {timeShowOpenAds_OpenAds_OpenAds, time_Delay_Show_OpenAds_Between_OpenAdsToOpenAds_FBRemote, 0,
         "AOA: Check fail - after an app-open ad"},
        {timeShowOpenAds_Reward_OpenAds, KeyOf(openAds_timeDelayShowOpenAds_Between_RewardToOpenAds_FBRemote), 0,
         "AOA: Check fail - after a video"},
    });
    if (!isCool) return false;
    if (Mediation().isShowingInterOrReward) return Refuse("AOA: Check fail - isShowingInterOrReward");
    return !NativeAdsVLTController::Instance().IsNativeFullShowing() || Refuse("AOA: Check fail - Native Full");
}

void AppOpenAdManager::ShowAppOpenAd() {
    // An ad on screen counts as unavailable, and a new load would destroy it.
    if (AdsRemoved() || isCovering_) return;
    // A missing or expired ad is only replaced: this call shows nothing, and the new ad waits for
    // the next one. The delays are not asked first, so an ad can load while they run.
    if (!IsAppOpenAdAvailable()) return RequestAndLoadAppOpenAd();
    if (!CheckCanShowOpenAds()) return;
    // Stamped before the ad appears, so a show that fails restarts the delays too.
    StampOpenAd();
    StartRoutine(ShowAtEndOfFrame());
}

Routine AppOpenAdManager::ShowAtEndOfFrame() {
    // Set before the wait, so a load that finishes during this frame cannot replace the ad about
    // to show.
    isCovering_ = true;
    if (bgBlackCanvasObject) bgBlackCanvasObject->SetActive(true);
    co_await EndOfFrame();
    // Asked again because the ad may have expired or been dropped during the wait; without the
    // else branch the canvas would then stay up.
    if (IsAppOpenAdAvailable()) {
        appOpenAd_->Show();
    } else {
        Uncover();
    }
}

void AppOpenAdManager::DropAd() {
    Uncover();
    // The member is emptied before Destroy, so no later call can reach the destroyed ad. Without
    // an ad this only uncovers.
    if (const auto ad = std::exchange(appOpenAd_, nullptr)) ad->Destroy();
}

void AppOpenAdManager::Uncover() {
    isCovering_ = false;
    if (bgBlackCanvasObject) bgBlackCanvasObject->SetActive(false);
}

}  // namespace wk
