#pragma once

#include <vector>

#include "engine/scene/Singleton.h"

namespace wk {

class NativeAdsPanel;
struct AdValue;

/// The panels in which the game draws native ads. The bottom one stands in for the banner under a few popups.
class NativeAdsManager : public Singleton<NativeAdsManager> {
public:
    std::vector<NativeAdsPanel*> nativeAdsPanels;
    NativeAdsPanel* bottomNativeAdsPanel = nullptr;

    /// Every banner holds back meanwhile.
    static bool IsBottomPanelActive();
    /// Reports a paid impression of a panel.
    static void SendDataAdjust(const AdValue& value);

    void ShowBottomNativeAdsPanel();
    void HideBottomNativeAdsPanel();
    void Show();
    void Hide();
};

}  // namespace wk
