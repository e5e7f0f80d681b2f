#include "ads/native/NativeBanner.h"

#include "ads/attribution/AdjustManager.h"
#include "ads/mediation/IronSourceMediationController.h"

namespace wk {

namespace {

constexpr float kRetrySeconds = 10;

}  // namespace

void NativeBanner::Init() {
    nativeAdUtils_ = Service<NativeAdLibrary>().CreateBanner();
    if (!nativeAdUtils_) return;
    nativeAdUtils_->setupNativeKey(NativeKeys());
    LoadNativeBanner();
    nativeAdUtils_->setAutoReload(true);
}

void NativeBanner::LoadNativeBanner() {
    if (!nativeAdUtils_ || isLoading_ || nativeAdUtils_->isNativeBannerLoaded()) return;
    isLoading_ = true;
    nativeAdUtils_->loadNativeBanner(Address());
}

void NativeBanner::ShowNativeBanner() {
    Attribute(AdjustType::ad_banner_load);
    if (!nativeAdUtils_) return;
    Attribute(AdjustType::ad_banner_show);
    Mediation().ToggleBannerVisibility(false);
    nativeAdUtils_->showNativeBanner(Address());
    isCanCallHide_ = true;
}

void NativeBanner::HideNativeBanner() {
    if (!std::exchange(isCanCallHide_, false)) return;
    nativeAdUtils_->hideNativeBanner();
    LoadNativeBanner();
}

void NativeBanner::SetTimeReloadBanner(int milliseconds) {
    if (nativeAdUtils_) nativeAdUtils_->setTimeReload(std::to_string(milliseconds));
}

void NativeBanner::HandleMessage(std::string_view message) {
    const bool hasFailed = message == NativeAdMessage::onLoadFail;
    if (hasFailed || message == NativeAdMessage::onLoadSuccess) isLoading_ = false;
    if (hasFailed) Invoke("LoadNativeBanner", kRetrySeconds, [this] { LoadNativeBanner(); });
}

}  // namespace wk
