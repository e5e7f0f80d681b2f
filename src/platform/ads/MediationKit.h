#pragma once

#include <functional>
#include <string>

namespace wk {

/// Serves one rewarded video, one interstitial and one bottom banner. Its events come on the main thread, never
/// inside a call.
class MediationKit {
public:
    enum class RewardedEvent { Available, Unavailable, Opened, Rewarded, Clicked, Closed, ShowFailed };
    enum class InterstitialEvent { Ready, LoadFailed, Opened, Shown, Clicked, Closed, ShowFailed };
    enum class BannerEvent { Loaded, LoadFailed, Clicked, Presented, Dismissed, LeftApplication };

    struct Impression {
        std::string network;
        /// One of the units below.
        std::string unit;
        std::string instanceName;
        std::string placement;
        /// In US dollars.
        double revenue = 0;
    };
    static constexpr char kRewardedUnit[] = "rewardedvideo";
    static constexpr char kInterstitialUnit[] = "interstitial";
    static constexpr char kBannerUnit[] = "banner";

    struct Handlers {
        std::function<void()> started;
        std::function<void(RewardedEvent)> rewarded;
        std::function<void(InterstitialEvent)> interstitial;
        std::function<void(BannerEvent)> banner;
        std::function<void(const Impression&)> impression;
    };

    virtual ~MediationKit() = default;

    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void StartAdQuality(const std::string& appKey) = 0;
    virtual void Start(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual std::string Version() const = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetPaused(bool isPaused) = 0;

    /// The kit loads its videos by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// A banner of the standard size for the bottom of the screen. It stays hidden until it is displayed.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace wk
