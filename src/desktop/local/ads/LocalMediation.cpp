/*
 * Plays the mediation service with house ads: rewarded videos, interstitials and banners, each in
 * its own AdView. Results go out through handlers_, so SetHandlers has to come before Start and
 * before the loads. Rewarded videos follow the Rewarded setting, and each one that ends or fails
 * queues the next through LoadVideo. Interstitials depend on Load and FailsToShow instead.
 */
#include "desktop/local/ServicesConfig.h"
#include "desktop/local/ads/AdView.h"
#include "desktop/local/ads/HouseAd.h"
#include "desktop/local/ads/HouseAdViews.h"
#include "desktop/local/ads/LocalAds.h"
#include "engine/core/RunState.h"
#include "platform/ads/MediationKit.h"

namespace wk {

namespace {

using namespace LocalAds;
using Steering = ServicesConfig::Ads::Rewarded;

constexpr char kKit[] = "mediation";

class LocalMediation final : public MediationKit {
public:
    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    void StartAdQuality(const std::string&) override { Record(kKit, "startAdQuality"); }
    void ValidateIntegration() override { Record(kKit, "validateIntegration"); }
    std::string Version() const override { return "local"; }
    void SetConsent(bool hasConsent) override {
        Record(kKit, "setConsent", Json::Object({{"hasConsent", hasConsent}}));
    }
    void SetPaused(bool isPaused) override { Record(kKit, "setPaused", Json::Object({{"isPaused", isPaused}})); }

    void Start(const std::string&) override {
        Record(kKit, "startMediation");
        Later([this] {
            // Called first, so it precedes the news of a video.
            handlers_.started();
            LoadVideo();
        });
    }

    bool IsRewardedVideoAvailable() const override { return hasVideo_; }

    void ShowRewardedVideo() override {
        Record(kKit, "showRewardedVideo");
        // Cleared here and not in PlayVideo, so the video is no longer offered while it waits to
        // start.
        hasVideo_ = false;
        Later([this] { PlayVideo(); });
    }

    void LoadInterstitial() override {
        Record(kKit, "loadInterstitial");
        Load([this](bool isFilled) {
            // Set before the handler runs, so a handler that shows the ad at once finds it ready.
            hasInterstitial_ = isFilled;
            handlers_.interstitial(isFilled ? InterstitialEvent::Ready : InterstitialEvent::LoadFailed);
        });
    }

    bool IsInterstitialReady() const override { return hasInterstitial_; }

    void ShowInterstitial() override {
        Record(kKit, "showInterstitial");
        // The exchange spends the ad even when the showing then fails, so another LoadInterstitial
        // is needed before the next try.
        if (!std::exchange(hasInterstitial_, false) || FailsToShow()) {
            return Later([this] { handlers_.interstitial(InterstitialEvent::ShowFailed); });
        }
        HouseAdViews::FullScreen(interstitial_.Open("InterstitialAd", AdView::Depth::FullScreen), HouseAd::Next(),
                                 [this] {
                                     interstitial_.Close();
                                     handlers_.interstitial(InterstitialEvent::Closed);
                                 });
        Later([this] {
            handlers_.interstitial(InterstitialEvent::Opened);
            handlers_.interstitial(InterstitialEvent::Shown);
            Pay(kInterstitialUnit);
        });
    }

    void LoadBanner() override {
        Record(kKit, "loadBanner");
        Load([this](bool isFilled) { handlers_.banner(isFilled ? BannerEvent::Loaded : BannerEvent::LoadFailed); });
    }

    void DisplayBanner() override {
        if (banner_.IsOpen()) return;
        Record(kKit, "displayBanner");
        HouseAdViews::Banner(banner_.Open("MediationBanner", AdView::Depth::Banner), HouseAd::Next());
        Later([this] {
            handlers_.banner(BannerEvent::Presented);
            Pay(kBannerUnit);
        });
    }

    void HideBanner() override {
        if (banner_.IsOpen()) Record(kKit, "hideBanner");
        banner_.Close();
    }

private:
    static const ServicesConfig::Ads& Settings() { return Service<ServicesConfig>().ads; }

    void LoadVideo() {
        const auto answer = [this] {
            // The setting is read when the answer falls due, so a change made during the delay
            // counts.
            hasVideo_ = IsOnline() && Settings().rewarded != Steering::None;
            handlers_.rewarded(hasVideo_ ? RewardedEvent::Available : RewardedEvent::Unavailable);
        };
        Later(answer, Settings().delay);
    }

    void PlayVideo() {
        const Steering steering = Settings().rewarded;
        if (steering == Steering::Failed) {
            LoadVideo();
            return handlers_.rewarded(RewardedEvent::ShowFailed);
        }
        handlers_.rewarded(RewardedEvent::Opened);
        Pay(kRewardedUnit);
        // Only Show puts a video on screen. Watched ends at once with the reward, and the
        // remaining values end at once without it.
        if (steering != Steering::Show) return EndVideo(steering == Steering::Watched);
        HouseAdViews::Video(
            video_.Open("RewardedAd", AdView::Depth::FullScreen), HouseAd::Next(), [this] { EndVideo(true); },
            [this] { EndVideo(false); });
    }

    // Rewarded goes out before Closed, so a handler that settles up on Closed already knows of the
    // reward. The view may not have been opened, as PlayVideo can skip it.
    void EndVideo(bool isWatched) {
        video_.Close();
        if (isWatched) handlers_.rewarded(RewardedEvent::Rewarded);
        handlers_.rewarded(RewardedEvent::Closed);
        LoadVideo();
    }

    // Turns the price from millionths into whole units: 5000 micros would be 0.005. Dividing by
    // the floating-point 1e6 keeps the fraction that integer division would drop.
    void Pay(const char* unit) const { handlers_.impression({"house", unit, "local", "default", kPriceMicros / 1e6}); }

    Handlers handlers_;
    bool hasVideo_ = false;
    bool hasInterstitial_ = false;
    AdView video_;
    AdView interstitial_;
    AdView banner_;
};

}  // namespace

void LocalAds::ProvideMediation() { Provide<MediationKit>(std::make_shared<LocalMediation>()); }

}  // namespace wk
