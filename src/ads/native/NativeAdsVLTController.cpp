#include "ads/native/NativeAdsVLTController.h"

#include <algorithm>

#include "ads/AdPolicy.h"
#include "ads/AdsManager.h"
#include "ads/consent/CMPController.h"
#include "ads/display/BannerMrec.h"
#include "ads/display/NativeAdsManager.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "ads/native/NativeBanner.h"
#include "ads/native/NativeCollap.h"
#include "ads/native/NativeInterstitial.h"
#include "foundation/Shortcuts.h"
#include "foundation/services/FirebaseRemote.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

void NativeAdsVLTController::Init() {
    Service<NativeAdLibrary>().SetReceiver(std::bind_front(&NativeAdsVLTController::Deliver, this));
    StartRoutine(StartObjects());
}

Routine NativeAdsVLTController::StartObjects() {
    co_await Until(FirebaseRemote::IsFirebaseFetched);
    for (NativeInterstitial* full : nativeInterstitials) full->Init();
    for (NativeCollap* collab : nativeCollaps) collab->Init();
    nativeBanner->Init();
}

void NativeAdsVLTController::Deliver(const std::string& objectName, std::string_view message,
                                     const std::string& payload) {
    if (const Node* addressee = node().Find(objectName))
        addressee->Get<NativeBridgeObject>()->Receive(message, payload);
}

bool NativeAdsVLTController::IsHasNativeFullReady() const {
    return std::ranges::any_of(nativeInterstitials, &NativeInterstitial::IsNativeFullLoaded);
}

bool NativeAdsVLTController::IsNativeFullShowing() const {
    return std::ranges::any_of(nativeInterstitials, &NativeInterstitial::isShowing);
}

bool NativeAdsVLTController::IsNativeCollabShowing() const {
    return std::ranges::any_of(nativeCollaps, &NativeCollap::isShowing);
}

void NativeAdsVLTController::ShowNativeFull(Callback callbackClose, int countShow) {
    const auto loaded = std::ranges::find_if(nativeInterstitials, &NativeInterstitial::IsNativeFullLoaded);
    if (loaded == nativeInterstitials.end()) return Call(callbackClose);
    (*loaded)->Show([this, callbackClose = std::move(callbackClose), left = countShow - 1] {
        if (left > 0) return ShowNativeFull(callbackClose, left);
        Call(callbackClose);
    });
}

bool NativeAdsVLTController::CheckCanShowCollab(PositionShowCollab position) {
    if (IsAdsRemoved()) return Refuse("NativeCollab: Load fail - RemoveAds");
    if (!Flag(DataGame::isShowBannerCollap_FBRemote) || CMPController::Instance().isShowingCMP ||
        BannerMrec::Instance().isShowing || std::exchange(ignoreNativeCollabShowingOneTurn_, false)) {
        return Refuse("NativeCollab: Load fail - Check");
    }
    return Flag(GetNamePositionShowCollabRemote(position), true) || Refuse("NativeCollab: Load fail - Check Point");
}

void NativeAdsVLTController::ShowNativeCollab(PositionShowCollab position, Callback callbackClose, int countShow) {
    if (!CheckCanShowCollab(position)) return;
    if (countShow > 1) isShowing2NativeCollab_ = true;

    const auto loaded = std::ranges::find_if(nativeCollaps, &NativeCollap::IsNativeCollapseLoaded);
    if (loaded == nativeCollaps.end()) {
        DebugCustom::Log("NativeCollab: No Ready");
        ToggleNativeBanner(true);
        return Call(callbackClose);
    }
    (*loaded)->Show([this, position, callbackClose = std::move(callbackClose), left = countShow - 1] {
        if (left <= 0) {
            isShowing2NativeCollab_ = false;
            Call(callbackClose);
        } else if (isShowing2NativeCollab_) {
            ShowNativeCollab(position, callbackClose, left);
        }
    });
}

void NativeAdsVLTController::HideNativeCollab() {
    for (NativeCollap* collab : nativeCollaps) {
        if (collab->isShowing) collab->HideNativeCollap();
    }
    isShowing2NativeCollab_ = false;
}

bool NativeAdsVLTController::CheckCanShowBanner() const {
    if (IsAdsRemoved()) return Refuse("NativeBanner: Ignore Show - RemoveAds");
    if (!IsSwitchedOn(RemoteConfigDataEnum::bannerAds_isShowBanner_FBRemote))
        return Refuse("NativeBanner: Ignore Show - isShowBanner");
    if (Ads().IsCollabShowing()) return Refuse("NativeBanner: Ignore Show - Collab");
    if (IsNativeFullShowing()) return Refuse("NativeBanner: Ignore Show - Native Full");
    return !NativeAdsManager::IsBottomPanelActive() || Refuse("NativeBanner: Ignore Show - Bottom Native");
}

void NativeAdsVLTController::ToggleNativeBanner(bool isEnable) {
    if (!isEnable) {
        DebugCustom::Log("NativeBanner: Hide Banner");
        return nativeBanner->HideNativeBanner();
    }
    if (!CheckCanShowBanner()) return;
    if (nativeBanner->IsReady()) return nativeBanner->ShowNativeBanner();
    DebugCustom::Log("NativeBanner: Not ready Banner");
    Mediation().ToggleBannerVisibility(true);
}

}  // namespace wk
