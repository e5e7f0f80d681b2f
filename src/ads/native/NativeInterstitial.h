#pragma once

#include "ads/native/NativeBridgeObject.h"

namespace wk {

/// A full-screen ad of the library.
class NativeInterstitial : public NativeBridgeObject {
public:
    bool isShowing = false;

    NativeInterstitial() : NativeBridgeObject("NativeInter", Revenue::kInterstitial) {}

    void Init() override;
    bool IsNativeFullLoaded() const { return nativeAdUtils_ && nativeAdUtils_->isNativeFullLoaded(); }
    /// Calls back once the ad has closed or failed; at once when none is loaded.
    void Show(Callback callbackClosed);

private:
    void HandleMessage(std::string_view message) override;
    void Load() { nativeAdUtils_->loadNativeFull(Address()); }
    Routine Close();

    std::shared_ptr<NativeAdLibrary::Full> nativeAdUtils_;
    Callback callbackClosed_;
};

}  // namespace wk
