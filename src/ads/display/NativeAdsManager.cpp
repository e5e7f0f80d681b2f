/*
 * Switches the native ad panels on and off, and makes the bottom panel and the banners take turns
 * at the bottom of the screen.
 */
#include "ads/display/NativeAdsManager.h"

#include "ads/AdsManager.h"
#include "ads/attribution/Revenue.h"
#include "ads/display/NativeAdsPanel.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

bool NativeAdsManager::IsBottomPanelActive() {
    // With no manager in the scene the answer is false, so the banners can ask at any time.
    const NativeAdsManager* manager = Find();
    return manager && manager->bottomNativeAdsPanel->node().IsActive();
}

void NativeAdsManager::SendDataAdjust(const AdValue& value) {
    Revenue::Push(Revenue::kNative, Revenue::ReportDisplayAd(value));
}

void NativeAdsManager::ShowBottomNativeAdsPanel() {
    DebugCustom::Log("NAM: Show Bottom Native");
    bottomNativeAdsPanel->Show();
    Ads().ToggleBanner(false);
    Ads().HideCollab();
}

void NativeAdsManager::HideBottomNativeAdsPanel() {
    DebugCustom::Log("NAM: Hide Bottom Native");
    // The panel goes first, so that banner code asking IsBottomPanelActive no longer holds back.
    bottomNativeAdsPanel->Hide();
    Ads().ToggleBanner(true);
}

void NativeAdsManager::Show() {
    for (NativeAdsPanel* panel : nativeAdsPanels) panel->Show();
}

void NativeAdsManager::Hide() {
    for (NativeAdsPanel* panel : nativeAdsPanels) panel->Hide();
}

}  // namespace wk
