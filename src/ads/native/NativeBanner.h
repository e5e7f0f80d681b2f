#pragma once

#include "ads/native/NativeBridgeObject.h"

namespace wk {

/// The library's bottom banner.
class NativeBanner : public NativeBridgeObject {
public:
    NativeBanner() : NativeBridgeObject("NativeBanner", Revenue::kBanner) {}

    void Init() override;
    bool IsReady() const { return nativeAdUtils_ && !isLoading_ && nativeAdUtils_->isNativeBannerLoaded(); }
    void ShowNativeBanner();
    void HideNativeBanner();
    void SetTimeReloadBanner(int milliseconds);

private:
    void HandleMessage(std::string_view message) override;
    void LoadNativeBanner();

    std::shared_ptr<NativeAdLibrary::Banner> nativeAdUtils_;
    bool isLoading_ = false;
    bool isCanCallHide_ = false;
};

}  // namespace wk
