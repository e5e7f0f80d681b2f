/*
 * Builds a plain screen with five buttons for trying the ads and hands them to TestNativeAds. It
 * can be the first scene of a run, so it builds the services itself.
 */
#include "ads/TestNativeAds.h"
#include "ads/consent/CMPController.h"
#include "engine/ui/Canvas.h"
#include "scenes/LoadingScene.h"
#include "scenes/ads/AdScenes.h"
#include "scenes/kit/Kit.h"

namespace wk {

void BuildAdTestScene(Node& root) {
    BuildServices();
    // The controller exists only after BuildServices, which leaves it hidden.
    CMPController::Instance().node().SetActive(true);

    auto& panel =
        ui::Holder<TestNativeAds>(Canvas::Make(root, "Screens", {SortingLayer::UI}), {.anchor = ui::kStretch});
    ui::Backdrop(panel, "loading/background");
    // The buttons are 160 tall and placed 200 apart, from 620 down to -180, which leaves gaps of
    // 40.
    const auto button = [&panel](const char* name, const char* text, float y, ui::Paint paint) {
        return ui::Button(panel, name, {.at = {0, y}, .size = {720, 160}, .paint = paint, .text = text});
    };
    panel.showBannerButton = button("showBannerButton", "Show banner", 620, ui::kGreen);
    panel.hideBannerButton = button("hideBannerButton", "Hide banner", 420, ui::kBlue);
    panel.showBannerCollabButton = button("showBannerCollabButton", "Show collab", 220, ui::kGreen);
    panel.hideBannerCollabButton = button("hideBannerCollabButton", "Hide collab", 20, ui::kBlue);
    panel.showInterButton = button("showInterButton", "Interstitial", -180, ui::kGold);
}

}  // namespace wk
