/*
 * Answers display ad calls with house ads for the app open, banner and native formats. A load asks
 * LocalAds::Load for a fill and hands over an ad or a failure, and app open ads and banners draw
 * themselves in their own AdView. Events and payments go back through onEvent and onPaid. Steps
 * that run later are wrapped by Guarded, which needs each ad to be owned by a shared pointer.
 */
#include "desktop/local/ads/AdView.h"
#include "desktop/local/ads/HouseAd.h"
#include "desktop/local/ads/HouseAdViews.h"
#include "desktop/local/ads/LocalAds.h"
#include "engine/core/RunState.h"
#include "engine/gfx/Graphic.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/DisplayAdsKit.h"

namespace wk {

namespace {

using namespace LocalAds;
using AdEvent = DisplayAd::Event;

constexpr char kKit[] = "displayAds";
/// Canvas pixels to one density-independent pixel, as on a small tablet.
constexpr float kDensity = 1.75f;

// Ads must be owned by a shared_ptr. Otherwise weak_from_this is empty and no guarded step would
// run, which also rules out Guarded in a constructor.
template <class Base>
class LocalAd : public Base, public std::enable_shared_from_this<LocalAd<Base>> {
public:
    void Destroy() override {
        view_.Close();
        isDestroyed_ = true;
    }

protected:
    /// Does `step` if the ad is still there by then, and keeps it alive meanwhile.
    template <class... Arguments, class Step>
    std::function<void(Arguments...)> Guarded(Step step) {
        // The weak pointer keeps a waiting callback from prolonging the ad's life. Steps capture a
        // bare this, which is valid only because self is held while they run.
        return [weak = this->weak_from_this(), step](Arguments... arguments) {
            if (const auto self = weak.lock(); self && !self->isDestroyed_) step(arguments...);
        };
    }
    void Raise(AdEvent event) const { Call(this->onEvent, event); }
    // Both calls share one step, so the impression comes before its payment. Guarded checks once,
    // before the step, so the payment still goes out if the impression's handler destroys the ad.
    void PayLater() {
        Later(Guarded([this] {
            Raise(AdEvent::Impression);
            Call(this->onPaid, AdValue{kPriceMicros, "USD", 1});
        }));
    }

    AdView view_;

private:
    bool isDestroyed_ = false;
};

class LocalAppOpenAd final : public LocalAd<AppOpenAd> {
public:
    bool CanShow() const override { return !isUsed_; }

    void Show() override {
        Record(kKit, "showAppOpenAd");
        // The ad is marked as used before FailsToShow is asked, so a failed showing spends it too
        // and CanShow is false from then on.
        if (std::exchange(isUsed_, true) || FailsToShow())
            return Later(Guarded([this] { Raise(AdEvent::ShowFailed); }));
        HouseAdViews::FullScreen(view_.Open("AppOpenAd", AdView::Depth::FullScreen), HouseAd::Next(), Guarded([this] {
                                     view_.Close();
                                     Raise(AdEvent::Closed);
                                 }));
        Later(Guarded([this] { Raise(AdEvent::Opened); }));
        PayLater();
    }

private:
    bool isUsed_ = false;
};

// The banner appears once it is both wanted and filled, in whichever order that happens: Show
// records the wish, and Load calls Show again when an ad arrives.
class LocalBannerView final : public LocalAd<BannerView> {
public:
    LocalBannerView(DisplayAdsKit::Size size, std::optional<DisplayAdsKit::Position> position)
        : size_(size), position_(position) {}

    void Load(const Extras& extras) override {
        Record(kKit, "loadBannerView");
        isExpanded_ = extras.contains("collapsible");
        LocalAds::Load(Guarded<bool>([this](bool isFilled) {
            ad_ = isFilled ? &HouseAd::Next() : nullptr;
            if (isWanted_) Show();
            Raise(isFilled ? AdEvent::Loaded : AdEvent::LoadFailed);
        }));
    }

    void Show() override {
        isWanted_ = true;
        if (!ad_ || view_.IsOpen()) return;
        Record(kKit, "showBannerView");
        Draw();
        PayLater();
    }

    void Hide() override {
        isWanted_ = false;
        view_.Close();
    }

private:
    // Turns density-independent pixels into canvas pixels: 300 by 250 becomes 525 by 437.5.
    static Vec2 ToPixels(int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} * kDensity; }

    void Draw() {
        if (position_) {
            // The closing callback raises no event and leaves isWanted_ set, so the next filled
            // load opens the rectangle again.
            HouseAdViews::Rectangle(view_.Open("RectangleAd", AdView::Depth::Rectangle), *ad_,
                                    ToPixels(position_->x, position_->y), ToPixels(size_.width, size_.height),
                                    Guarded([this] { view_.Close(); }));
        } else if (isExpanded_) {
            HouseAdViews::Expanded(view_.Open("CollapsibleAd", AdView::Depth::Collab), *ad_, Guarded([this] {
                                       // Cleared before Draw, which then takes the banner branch
                                       // with the same ad. Calling Draw and not Show avoids a
                                       // second payment.
                                       isExpanded_ = false;
                                       Draw();
                                       Raise(AdEvent::Closed);
                                   }));
        } else {
            HouseAdViews::Banner(view_.Open("CollapsibleAd", AdView::Depth::Banner), *ad_);
        }
    }

    DisplayAdsKit::Size size_;
    std::optional<DisplayAdsKit::Position> position_;
    const HouseAd* ad_ = nullptr;
    bool isWanted_ = true;
    bool isExpanded_ = false;
};

class LocalNativeAd final : public LocalAd<NativeAd> {
public:
    LocalNativeAd() {
        using Localization::Translate;
        const HouseAd& ad = HouseAd::Next();
        content = {ad.icon,
                   {ad.props.begin(), ad.props.end()},
                   "",
                   Translate(ad.titleTerm),
                   Translate(ad.bodyTerm),
                   Translate("AdAction"),
                   5};
    }

    bool Register(View view, int objectId) override {
        // Registering the headline stands for the impression, so each such call pays.
        if (view == View::Headline) PayLater();
        if (view != View::CallToAction) return true;
        for (const Graphic* graphic : Scenes::Root().GetAllInChildren<Graphic>()) {
            // The id may belong to a picture or label inside the button, so the button is looked
            // for among the graphic's parents.
            Button* button = graphic->node().InstanceId() == objectId ? graphic->node().GetInParent<Button>() : nullptr;
            if (!button) continue;
            // Without this, a second registration would raise Clicked twice for one press.
            button->onClick.Clear();
            button->onClick.Add(button, Guarded([this] { Raise(AdEvent::Clicked); }));
            return true;
        }
        return false;
    }
};

class AppStateWatcher final : public Component {
public:
    std::function<void(DisplayAdsKit::AppState)> listener;

protected:
    void OnApplicationFocus(bool hasFocus) override {
        listener(hasFocus ? DisplayAdsKit::AppState::Foreground : DisplayAdsKit::AppState::Background);
    }
};

class LocalDisplayAds final : public DisplayAdsKit {
public:
    void Start(std::function<void()> done) override {
        Record(kKit, "startDisplayAds");
        Later(std::move(done));
    }
    void ExecuteInUpdate(std::function<void()> step) override { Later(std::move(step)); }
    void SetPausesAppUnderFullScreenAds(bool) override {}
    void SetAppStateListener(std::function<void(AppState)> listener) override {
        Scenes::Persistent().AddChild("AppState").Add<AppStateWatcher>().listener = std::move(listener);
    }

    /// Measured in canvas pixels, so that the window's size changes nothing.
    Screen GetScreen() const override {
        const Vec2 size = Camera::Main().screenSize;
        // The larger ratio brings one side to the reference length and leaves the other at least
        // as long. A window twice the reference size both ways gives 0.5, and so the reference
        // size itself.
        const float scale = std::max(Canvas::kReferenceSize.x / size.x, Canvas::kReferenceSize.y / size.y);
        return {size.x * scale, size.y * scale, kDensity * kBaseDpi};
    }

    void LoadAppOpenAd(const std::string& unitId, Loaded<AppOpenAd> done) override {
        Fetch<LocalAppOpenAd>("loadAppOpenAd", unitId, std::move(done));
    }
    void LoadNativeAd(const std::string& unitId, Loaded<NativeAd> done) override {
        Fetch<LocalNativeAd>("loadNativeAd", unitId, std::move(done));
    }
    std::shared_ptr<BannerView> CreateBannerView(const std::string&, Size size,
                                                 std::optional<Position> position) override {
        return std::make_shared<LocalBannerView>(size, position);
    }

private:
    template <class Ad, class Done>
    static void Fetch(const char* call, const std::string& unitId, Done done) {
        Record(kKit, call, Json::Object({{"unit", unitId}}));
        Load([done = std::move(done)](bool isFilled) {
            done(isFilled ? std::make_shared<Ad>() : nullptr, isFilled ? "" : "no fill");
        });
    }
};

}  // namespace

void LocalAds::ProvideDisplayAds() { Provide<DisplayAdsKit>(std::make_shared<LocalDisplayAds>()); }

}  // namespace wk
