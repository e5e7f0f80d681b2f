#pragma once

#include "engine/scene/Singleton.h"
#include "platform/ads/DisplayAdsKit.h"

namespace wk {

/// The medium rectangle, which some popups and the loading scene show above the bottom banner.
class BannerMrec : public Singleton<BannerMrec> {
public:
    bool isShowing = false;

    /// Centred, with its lower edge 90 dp above the bottom.
    static DisplayAdsKit::Position PlaceOn(const DisplayAdsKit::Screen& screen);
    static float dpToPx(float dp);
    static float ConvertPixelsToDP(float pixels);

    void CreateBannerView();
    void LoadAd();
    void ToggleBannerMREC(bool isEnable);
    void ShowMrec();
    void HideMrec();

private:
    std::shared_ptr<BannerView> bannerView_;
};

}  // namespace wk
