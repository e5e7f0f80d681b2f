/*
 * Loads a medium rectangle ad and shows it above the bottom banner. LoadAd creates the view on
 * first use and loads it hidden, and ToggleBannerMREC shows or hides it later. A view must exist
 * before ShowMrec can show anything. isShowing tells BannerCollapsible to hold back.
 */
#include "ads/display/BannerMrec.h"

#include "ads/AdPolicy.h"
#include "ads/AdsManager.h"
#include "ads/attribution/AdjustManager.h"
#include "ads/attribution/Revenue.h"
#include "data/InformationProject.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

namespace {

constexpr int kBottomMargin = 90;
constexpr float kBaseDpi = DisplayAdsKit::kBaseDpi;
constexpr DisplayAdsKit::Size kSize = DisplayAdsKit::kMediumRectangle;

}  // namespace

DisplayAdsKit::Position BannerMrec::PlaceOn(const DisplayAdsKit::Screen& screen) {
    // Pixels divided by the density give dp, the unit of the returned position. If kBaseDpi is 160
    // and the ad 300 by 250, a 1080 by 1920 screen at 480 dpi has density 3, x = (1080 - 900) / 2
    // / 3 = 30 and y = (1920 - 1020) / 3 = 300.
    const float density = screen.dpi / kBaseDpi;
    return {static_cast<int>((screen.widthPx - screen.dpi * kSize.width / kBaseDpi) * 0.5f / density),
            static_cast<int>((screen.heightPx - screen.dpi * (kSize.height + kBottomMargin) / kBaseDpi) / density)};
}

float BannerMrec::dpToPx(float dp) { return Service<DisplayAdsKit>().GetScreen().dpi * dp / kBaseDpi; }

// dpToPx(1) is the number of pixels in one dp; at twice the base dpi, 20 pixels give 10 dp.
float BannerMrec::ConvertPixelsToDP(float pixels) { return pixels / dpToPx(1); }

void BannerMrec::CreateBannerView() {
    DebugCustom::Log("MREC: Creating banner view");
    if (bannerView_) HideMrec();
    DisplayAdsKit& kit = Service<DisplayAdsKit>();
    bannerView_ = kit.CreateBannerView(Project().isAdsTest ? Project().idTestBanner : Project().idAndroidBannerAdmob,
                                       kSize, PlaceOn(kit.GetScreen()));
    bannerView_->onPaid = [](const AdValue& value) {
        Revenue::Push(Revenue::kBanner, Revenue::ReportDisplayAd(value));
    };
    bannerView_->onEvent = [](DisplayAd::Event event) {
        DebugCustom::LogFormat("MREC: Event {0}", static_cast<int>(event));
    };
}

void BannerMrec::LoadAd() {
    if (!bannerView_) CreateBannerView();
    DebugCustom::Log("MREC: Loading banner ad.");
    // Keeps the new ad off the screen until ShowMrec.
    HideMrec();
    bannerView_->Load({});
}

void BannerMrec::ToggleBannerMREC(bool isEnable) {
    if (!isEnable) return HideMrec();
    // The remote switch blocks only showing; hiding works whatever it says.
    if (!IsSwitchedOn(RemoteConfigDataEnum::mrecBanner_IsShowMREC_FBRemote))
        return DebugCustom::Log("MREC - CheckInter fail: mrecBanner_IsShowMREC_FBRemote");
    // ShowMrec may return early, and the flag must then read false.
    isShowing = false;
    ShowMrec();
}

void BannerMrec::ShowMrec() {
    Attribute(AdjustType::ad_banner_load);
    if (IsAdsRemoved() || !bannerView_) return;
    bannerView_->Show();
    Attribute(AdjustType::ad_banner_show);
    // The collab would overlap the rectangle, while the ordinary banner fits below it.
    Ads().HideCollab();
    Ads().ToggleBanner(true);
    isShowing = true;
}

void BannerMrec::HideMrec() {
    if (bannerView_) bannerView_->Hide();
    isShowing = false;
}

}  // namespace wk
