#pragma once

#include "ads/native/NativeBridgeObject.h"

namespace wk {

/// A collapsible ad of the library.
class NativeCollap : public NativeBridgeObject {
public:
    /// Stays set while it is minimised.
    bool isShowing = false;
    bool isMinize = false;

    NativeCollap() : NativeBridgeObject("NativeCollab", Revenue::kCollab) {}

    void Init() override;
    bool IsNativeCollapseLoaded() const { return nativeAdUtils_ && nativeAdUtils_->isNativeCollapseLoaded(); }
    /// Calls back when the player minimises it; at once when none is loaded.
    void Show(Callback callbackMinized);
    void HideNativeCollap();
    void SetTimeReloadBanner(int milliseconds);

private:
    void HandleMessage(std::string_view message) override;
    void Load() { nativeAdUtils_->loadCollapse(Address()); }
    Routine LoadNextFrame();

    std::shared_ptr<NativeAdLibrary::Collapse> nativeAdUtils_;
    Callback callbackMinized_;
};

}  // namespace wk
