#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wk {

/// What one impression paid.
struct AdValue {
    /// Millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
    int precision = 0;
};

/// What the three kinds of display ad share. After `Destroy` an ad shows nothing and raises nothing.
class DisplayAd {
public:
    enum class Event { Loaded, LoadFailed, Opened, Impression, Clicked, Closed, ShowFailed };

    std::function<void(Event)> onEvent;
    std::function<void(const AdValue&)> onPaid;

    virtual ~DisplayAd() = default;
    virtual void Destroy() = 0;
};

class AppOpenAd : public DisplayAd {
public:
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

/// A collapsible banner raises `Closed` when the player collapses it.
class BannerView : public DisplayAd {
public:
    using Extras = std::map<std::string, std::string>;

    virtual void Load(const Extras& extras) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// An ad that the game draws itself.
class NativeAd : public DisplayAd {
public:
    /// The pictures are given by name; an empty name is none.
    struct Content {
        std::string icon;
        std::vector<std::string> images;
        std::string adChoicesLogo;
        std::string headline;
        std::string body;
        std::string callToAction;
        float starRating = 0;
    };
    enum class View { Icon, Store, AdChoicesLogo, Headline, CallToAction, Body };

    Content content;

    /// Tells the kit which scene object shows a piece of the ad. False when it refuses.
    virtual bool Register(View view, int objectId) = 0;
};

/// App-open ads, banner views and native ads.
class DisplayAdsKit {
public:
    enum class AppState { Background, Foreground };
    struct Screen {
        float widthPx = 0;
        float heightPx = 0;
        float dpi = 0;
    };
    /// In density-independent pixels.
    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(Size, Size) = default;
    };
    /// In density-independent pixels, from the top left of the screen.
    struct Position {
        int x = 0;
        int y = 0;
    };
    static constexpr Size kBanner{320, 50};
    static constexpr Size kMediumRectangle{300, 250};
    /// At this density a pixel is one density-independent pixel.
    static constexpr float kBaseDpi = 160;

    /// Gets the ad, or null and the reason.
    template <class Ad>
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    virtual ~DisplayAdsKit() = default;

    /// `done` may be called on another thread, as may the listener of the app's state and an app-open ad's close.
    virtual void Start(std::function<void()> done) = 0;
    /// Runs `step` on the main loop, in the next update.
    virtual void ExecuteInUpdate(std::function<void()> step) = 0;
    virtual void SetPausesAppUnderFullScreenAds(bool pauses) = 0;
    virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;
    virtual Screen GetScreen() const = 0;

    virtual void LoadAppOpenAd(const std::string& unitId, Loaded<AppOpenAd> done) = 0;
    virtual void LoadNativeAd(const std::string& unitId, Loaded<NativeAd> done) = 0;
    /// Without a position, the view sits at the bottom of the screen.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, Size size,
                                                         std::optional<Position> position) = 0;
};

}  // namespace wk
