#pragma once

#include <vector>

#include "data/PositionShowCollab.h"
#include "engine/scene/Singleton.h"

namespace wk {

class NativeBanner;
class NativeCollap;
class NativeInterstitial;

/// The bridge to the native-ad library. Its objects are its children, each under a name of its own.
class NativeAdsVLTController : public Singleton<NativeAdsVLTController> {
public:
    // In the order of preference.
    std::vector<NativeInterstitial*> nativeInterstitials;
    std::vector<NativeCollap*> nativeCollaps;
    NativeBanner* nativeBanner = nullptr;

    /// The objects start once the remote values are stored.
    void Init();

    bool IsHasNativeFullReady() const;
    bool IsNativeFullShowing() const;
    /// Up to `countShow` ads in a row; calls back once, at the end.
    void ShowNativeFull(Callback callbackClose, int countShow);

    bool IsNativeCollabShowing() const;
    /// Each further one comes when the one before is minimised. A refusal does not call back.
    void ShowNativeCollab(PositionShowCollab position, Callback callbackClose, int countShow);
    void HideNativeCollab();
    void SetIgnoreNativeCollabShowingOneTurn() { ignoreNativeCollabShowingOneTurn_ = true; }

    /// Falls back on the mediation banner.
    void ToggleNativeBanner(bool isEnable);

private:
    Routine StartObjects();
    void Deliver(const std::string& objectName, std::string_view message, const std::string& payload);
    bool CheckCanShowCollab(PositionShowCollab position);
    bool CheckCanShowBanner() const;

    bool isShowing2NativeCollab_ = false;
    bool ignoreNativeCollabShowingOneTurn_ = false;
};

}  // namespace wk
