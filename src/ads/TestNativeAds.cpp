/*
 * Connects five buttons to AdsManager, so a tap goes through the same checks as a request from the
 * game.
 */
#include "ads/TestNativeAds.h"

#include "ads/AdsManager.h"
#include "engine/ui/Button.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

void TestNativeAds::Awake() { DebugCustom::SetAction(true); }

void TestNativeAds::Start() {
    showBannerButton->onClick.Add(this, [] { Ads().ToggleBanner(true); });
    hideBannerButton->onClick.Add(this, [] { Ads().ToggleBanner(false); });
    // With true, the collab on a Vietnamese device does not wait for `SetContinueToShowLoadDone`.
    showBannerCollabButton->onClick.Add(this, [] { Ads().ShowCollab(PositionShowCollab::Album_Screen, true); });
    hideBannerCollabButton->onClick.Add(this, [] { Ads().HideCollab(); });
    showInterButton->onClick.Add(this, [] { Ads().ShowInterstitial(); });
}

}  // namespace wk
