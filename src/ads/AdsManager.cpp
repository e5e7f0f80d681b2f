/*
 * Decides whether an interstitial may show and which source serves it, and passes banner and
 * collab calls to the source that fits the device's language. A request first goes through Admit,
 * which asks CheckCanShowInterestitial and calls a refused caller back. An admitted one becomes a
 * chain of full-screen ads, or a single mediation ad on Vietnamese devices. The active state of
 * `bgBetweenInter` is both the tap blocker and the mark that a chain is running, so a chain must
 * end through the callback that BeginChain returns.
 */
#include "ads/AdsManager.h"

#include "ads/AdPolicy.h"
#include "ads/display/AppOpenAdManager.h"
#include "ads/display/BannerCollapsible.h"
#include "ads/display/BannerMrec.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "ads/native/NativeAdsVLTController.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/DebugCustom.h"
#include "platform/SystemLanguage.h"

namespace wk {

namespace {

using enum RemoteConfigDataEnum;

// The numbers are the stored remote values, so they must not shift. A value outside 1 to 4 matches
// no case and shows no ad.
enum class SplashAd { AppOpen = 1, InterAndNative, TwoNatives, Priority };

// The language is read when RunState makes this object. A change later in the run therefore cannot
// send ShowCollab to one source and HideCollab to the other.
struct LanguageFork {
    bool isNotVietnam = Service<SystemLanguage>().code != "vi";
};

NativeAdsVLTController& Bridge() { return NativeAdsVLTController::Instance(); }

}  // namespace

bool AdsManager::IsNotVietnam() { return RunState<LanguageFork>().isNotVietnam; }

void AdsManager::Awake() {
    // The blocker must start hidden, because Admit takes an active one for a running chain and
    // would turn away every request.
    if (Claim()) bgBetweenInter->SetActive(false);
}

void AdsManager::Init() {
    DisplayAdsKit& kit = Service<DisplayAdsKit>();
    kit.Start([this] { HandleInitCompleteAction(); });
    kit.SetPausesAppUnderFullScreenAds(true);
    if (IsNotVietnam()) {
        DebugCustom::Log("AdsManager: Init NativeAds");
        Bridge().Init();
    } else {
        DebugCustom::Log("AdsManager: Init BannerCollab");
        BannerCollapsible::Instance().Init();
    }
}

void AdsManager::HandleInitCompleteAction() {
    // Hands the work over to the kit's update instead of doing it inside the start callback. The
    // first app-open and MREC ads are requested only from here, once the kit is up.
    Service<DisplayAdsKit>().ExecuteInUpdate([this] {
        DebugCustom::Log("AdsManager: Init complete");
        isAdmobInited = true;
        AppOpenAdManager::Instance().RequestAndLoadAppOpenAd();
        BannerMrec::Instance().LoadAd();
    });
}

bool AdsManager::CheckCanShowInterestitial() {
    using namespace DataGame;
    if (IsAdsRemoved()) return false;
    if (!IsSwitchedOn(interAds_isShowInter_FBRemote))
        return Refuse("AdsManager - CheckInter fail: interAds_isShowInter_FBRemote");
    // The fallback of 0 means that a cooldown without a stored length holds nothing back. The list
    // is checked in order, and the log names the first that still runs.
    const bool isCool = HaveElapsed({
        {timeShowInterAds_Between_StartGame_Inter, time_Delay_Show_Inter_Between_StartGameToInter_FBRemote, 0,
         "AdsManager - CheckInter: timeShowInterAds_Between_StartGame_Inter"},
        {timeShowInterAds_Between_Inter_Inter, time_Delay_Show_Inter_Between_InterToInter_FBRemote, 0,
         "AdsManager - CheckInter: timeShowInterAdsBetween_Inter_InterToNow"},
        {timeShowInterAds_Between_Reward_Inter, time_Delay_Show_Inter_Between_RewardToInter_FBRemote, 0,
         "AdsManager - CheckInter: timeShowInterAdsBetween_Reward_InterToNow"},
        {timeShowInterAds_Between_OpenAds_Inter, time_Delay_Show_Inter_Between_OpenAdsToInter_FBRemote, 0,
         "AdsManager - CheckInter: timeShowInterAds_Between_OpenAds_Inter"},
    });
    if (!isCool) return false;
    if (AppOpenAdManager::Instance().isShowingAd) return Refuse("AdsManager - CheckInter: AppOpenAdManager");
    // Reading the flag clears it, so this check has a side effect: a call that is not followed by
    // an ad still spends the flag. It comes last so that a request refused for another reason
    // leaves the flag in place.
    if (std::exchange(ignoreInter_, false)) return Refuse("AdsManager - CheckInter: ignoreInter");
    return true;
}

// On true the callback has not been touched, and the caller has to pass it on. On false it has
// already run and must not run again.
bool AdsManager::Admit(const Callback& callbackClose, std::string_view refusal) {
    // A chain that runs keeps its ads and its caller; one more request goes on at once.
    if (bgBetweenInter->IsActive()) {
        DebugCustom::Log("AdsManager: an interstitial chain is running");
    } else if (CheckCanShowInterestitial()) {
        return true;
    } else {
        DebugCustom::Log(refusal);
    }
    Call(callbackClose);
    return false;
}

void AdsManager::ShowInterstitial(Callback callbackClose) {
    if (!Admit(callbackClose, "AdsManager - ShowInterstitial: CheckCanShowInterestitial false")) return;
    // One ad needs no chain: mediation gets the callback directly and the blocker stays off.
    if (!IsNotVietnam()) return Mediation().ShowInterstitial(std::move(callbackClose));
    if (IsSwitchedOn(interAds_typeShow_2NativeFull_FBRemote) && Bridge().IsHasNativeFullReady())
        return ChainTwoNatives(std::move(callbackClose));
    ChainMediationAndNative(std::move(callbackClose));
}

void AdsManager::ShowInterstitialPriority(Callback callbackClose) {
    if (!Admit(callbackClose, "AdsManager - ShowInterstitialPriority: CheckCanShowInterestitial false")) return;
    // Falls back to the native ads without asking whether they are ready. ShowSplashAd makes sure
    // beforehand that one of the two sources is.
    if (Mediation().IsHasInterstitialReady()) return ChainMediationAndNative(std::move(callbackClose));
    ChainTwoNatives(std::move(callbackClose));
}

void AdsManager::ShowInterstitialInterAndNative(Callback callbackClose) {
    if (!Admit(callbackClose, "AdsManager - ShowInterstitialInterAndNative: CheckCanShowInterestitial false")) return;
    if (Mediation().IsHasInterstitialReady()) return ChainMediationAndNative(std::move(callbackClose));
    DebugCustom::Log("AdsManager - ShowInterstitialInterAndNative: Not Ready");
}

void AdsManager::ShowInterstitial2Native(Callback callbackClose) {
    if (!Admit(callbackClose, "AdsManager - ShowInterstitial2Native: CheckCanShowInterestitial false")) return;
    if (Bridge().IsHasNativeFullReady()) return ChainTwoNatives(std::move(callbackClose));
    DebugCustom::Log("AdsManager - ShowInterstitial2Native: Not Ready");
}

void AdsManager::ShowSplashAd() {
    if (GameManager::TurnGame() < Prefs().GetInt(KeyOf(openAds_turnStart_ShowOpenAds_FBRemote))) return;
    const auto chosen = static_cast<SplashAd>(Prefs().GetInt(KeyOf(openAds_ABTestInSplash_FBRemote)));
    // Vietnamese devices get the app-open ad whatever value is stored, as the other choices can
    // lead to native ads.
    switch (IsNotVietnam() ? chosen : SplashAd::AppOpen) {
        case SplashAd::AppOpen: AppOpenAdManager::Instance().ShowAppOpenAd(); break;
        case SplashAd::InterAndNative: ShowInterstitialInterAndNative(); break;
        case SplashAd::TwoNatives: ShowInterstitial2Native(); break;
        case SplashAd::Priority:
            if (IsHasInterestitialReady()) ShowInterstitialPriority();
            break;
    }
}

// The blocker goes on at once, before the first ad opens. The returned callback has to run when
// the last ad closes; until then Admit treats the chain as running.
Callback AdsManager::BeginChain(Callback callbackClose) {
    bgBetweenInter->SetActive(true);
    return [this, callbackClose = std::move(callbackClose)] {
        // Goes off before the caller is told, so that a callback that asks for another
        // interstitial is not taken for one during a chain.
        bgBetweenInter->SetActive(false);
        Call(callbackClose);
    };
}

void AdsManager::ChainMediationAndNative(Callback callbackClose) {
    // The capture calls BeginChain before mediation is asked to show, so the blocker covers the
    // gap between both ads. Closing the mediation ad opens the native one, and `end` then closes
    // the chain.
    Mediation().ShowInterstitial([end = BeginChain(std::move(callbackClose))] { Bridge().ShowNativeFull(end, 1); });
}

void AdsManager::ChainTwoNatives(Callback callbackClose) {
    Bridge().ShowNativeFull(BeginChain(std::move(callbackClose)), 2);
}

bool AdsManager::IsHasInterestitialReady() const {
    return Mediation().IsHasInterstitialReady() || Bridge().IsHasNativeFullReady();
}

void AdsManager::ShowCollab(PositionShowCollab position, bool isHasShowLoadDone) {
    const bool isAllowed = Flag(DataGame::isShowBannerCollap_FBRemote);
    DebugCustom::LogFormat("AdsManager: Check state {0}", isAllowed);
    if (!isAllowed) return;
    // The native collab does not use `isHasShowLoadDone`.
    if (IsNotVietnam()) return Bridge().ShowNativeCollab(position, {}, 2);
    BannerCollapsible::Instance().LoadBannerAds(position, isHasShowLoadDone);
}

void AdsManager::HideCollab() {
    if (IsNotVietnam()) return Bridge().HideNativeCollab();
    BannerCollapsible::Instance().HideBanner();
}

bool AdsManager::IsCollabShowing() const {
    return IsNotVietnam() ? Bridge().IsNativeCollabShowing() : BannerCollapsible::Instance().isShowing;
}

void AdsManager::SetIgnoreCollabShowingOneTurn() {
    if (IsNotVietnam()) return Bridge().SetIgnoreNativeCollabShowingOneTurn();
    BannerCollapsible::Instance().SetIgnoreShowingOneTurn();
}

void AdsManager::ToggleBanner(bool isEnable) {
    if (!isEnable) {
        DebugCustom::Log("AdsManager: Unable All banner");
        // Hiding reaches both sources whatever the language, while showing below switches on just
        // the one that serves this device.
        Mediation().ToggleBannerVisibility(false);
        Bridge().ToggleNativeBanner(false);
    } else if (IsNotVietnam()) {
        Bridge().ToggleNativeBanner(true);
    } else {
        Mediation().ToggleBannerVisibility(true);
    }
}

}  // namespace wk
