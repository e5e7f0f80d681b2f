#include "ads/native/NativeInterstitial.h"

#include "ads/AdPolicy.h"
#include "ads/AdsManager.h"
#include "ads/attribution/AdjustManager.h"
#include "foundation/Shortcuts.h"

namespace wk {

namespace {

constexpr float kReloadAfterFailureSeconds = 6;

}  // namespace

void NativeInterstitial::Init() {
    nativeAdUtils_ = Service<NativeAdLibrary>().CreateFull();
    if (!nativeAdUtils_) return;
    if (const auto controls = TakeControls(RemoteConfigDataEnum::nativeAds_IsShowCTA_NativeFull_FBRemote)) {
        nativeAdUtils_->setControlParams(controls->params);
        nativeAdUtils_->setCloseButtonSize(controls->closeButtonSize);
    }
    nativeAdUtils_->setupNativeKey(NativeKeys());
    Load();
}

void NativeInterstitial::Show(Callback callbackClosed) {
    LogEvent("NativeINTER_LOAD");
    Attribute(AdjustType::ad_inters_load);
    if (!IsNativeFullLoaded()) return Call(callbackClosed);

    callbackClosed_ = std::move(callbackClosed);
    Stamp({DataGame::timeShowInterAds_Between_OpenAds_Inter, DataGame::timeShowOpenAds_InterAds_OpenAds});
    LogEvent("NativeSHOW_INTER_SUCCESS");
    Attribute(AdjustType::ad_inters_show);
    Ads().ToggleBanner(false);
    isShowing = true;
    nativeAdUtils_->showNativeFull(Address());
}

void NativeInterstitial::HandleMessage(std::string_view message) {
    if (message == NativeAdMessage::onAdClosed) {
        StartRoutine(Close());
    } else if (message == NativeAdMessage::onAdShowFailed) {
        isShowing = false;
        Invoke("Load", kReloadAfterFailureSeconds, [this] { Load(); });
        CallOnce(callbackClosed_);
    }
}

Routine NativeInterstitial::Close() {
    co_await NextFrame();
    isShowing = false;
    Stamp({DataGame::timeShowInterAds_Between_Inter_Inter, DataGame::timeShowOpenAds_InterAds_OpenAds});
    LogEvent("NativeINTER_CLOSE");
    Ads().ToggleBanner(true);
    CallOnce(callbackClosed_);
    Load();
}

}  // namespace wk
