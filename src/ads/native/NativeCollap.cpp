#include "ads/native/NativeCollap.h"

#include "ads/AdsManager.h"
#include "ads/attribution/AdjustManager.h"

namespace wk {

void NativeCollap::Init() {
    nativeAdUtils_ = Service<NativeAdLibrary>().CreateCollapse();
    if (!nativeAdUtils_) return;
    if (const auto controls = TakeControls(RemoteConfigDataEnum::nativeAds_IsShowCTA_NativeCollab_FBRemote)) {
        nativeAdUtils_->setControlParams(controls->params);
    }
    nativeAdUtils_->setupNativeKey(NativeKeys());
    Load();
}

void NativeCollap::Show(Callback callbackMinized) {
    Attribute(AdjustType::ad_collap_load);
    if (!IsNativeCollapseLoaded()) {
        Log("Khong co");
        return Call(callbackMinized);
    }
    callbackMinized_ = std::move(callbackMinized);
    nativeAdUtils_->showCollapse(Address());
    isShowing = true;
    isMinize = false;
    Ads().ToggleBanner(false);
    Attribute(AdjustType::ad_collap_show);
}

void NativeCollap::HideNativeCollap() {
    if (!nativeAdUtils_) return;
    nativeAdUtils_->hideNativeCollapse();
    isShowing = false;
    isMinize = true;
    Load();
}

void NativeCollap::SetTimeReloadBanner(int milliseconds) {
    if (nativeAdUtils_) nativeAdUtils_->setTimeReload(std::to_string(milliseconds));
}

void NativeCollap::HandleMessage(std::string_view message) {
    if (message != NativeAdMessage::onMinimize) return;
    isMinize = true;
    CallOnce(callbackMinized_);
    StartRoutine(LoadNextFrame());
}

Routine NativeCollap::LoadNextFrame() {
    co_await NextFrame();
    Load();
}

}  // namespace wk
