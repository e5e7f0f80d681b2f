/*
 * Runs an audio ad as a small card that stays for eight seconds. A new unit fetches at once, the
 * answer sets its availability, and `Show` uses that up, so a unit is good for one showing. A tap
 * or the timer ends it through `Close`. The callbacks hold the unit by shared pointer, so it
 * outlives the answers it still waits for.
 */
#include "desktop/local/ServicesConfig.h"
#include "desktop/local/ads/AdView.h"
#include "desktop/local/ads/HouseAd.h"
#include "desktop/local/ads/HouseAdViews.h"
#include "desktop/local/ads/LocalAds.h"
#include "engine/core/RunState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "platform/ads/AudioAdKit.h"

namespace wk {

namespace {

using namespace LocalAds;

constexpr char kKit[] = "audioAds";
constexpr float kAdSeconds = 8;

class LocalAudioUnit final : public AudioAdUnit, public std::enable_shared_from_this<LocalAudioUnit> {
public:
    void Fetch() {
        Load([self = shared_from_this()](bool isFilled) {
            self->isAvailable_ = isFilled;
            self->Raise(Event::AvailabilityChanged);
        });
    }

    // Areas are measured from the top and a `Rect` from the bottom: a top of 0.1 and a bottom of
    // 0.3 become y from 0.7 to 0.9.
    void LinkLogo(Area area, Position) override { area_ = {{area.left, 1 - area.bottom}, {area.right, 1 - area.top}}; }
    void SetActionButton(ActionButton button, float delaySeconds) override {
        // With None the button is due only after 8 seconds, when the ad closes anyway.
        buttonDelay_ = button == ActionButton::None ? kAdSeconds : delaySeconds;
    }
    bool IsAdAvailable() const override { return isAvailable_; }

    void Show() override {
        // Takes the availability away as it checks it, so a second call does nothing.
        if (!std::exchange(isAvailable_, false)) return;
        Record(kKit, "showAudioAd");
        const auto self = shared_from_this();
        Node& view = view_.Open("AudioLogoAd", AdView::Depth::Banner);
        Button* button = HouseAdViews::Logo(view, HouseAd::Next(), area_);
        button->onClick.Add(button, [self] {
            // Raised before `Close`, so listeners hear of the tap first and of the closing later.
            self->Raise(Event::UserClose);
            self->Close();
        });
        Tweens::Delay(
            view, buttonDelay_, [button] { button->node().SetActive(true); }, TimeBase::Real);
        Tweens::Delay(
            view, kAdSeconds, [self] { self->Close(); }, TimeBase::Real);
        Later([self] {
            self->Raise(Event::Show);
            // 2500 / 1e3 is 2.5, in dollars the price of a thousand impressions.
            Call(self->onImpression, Impression{Service<ServicesConfig>().region, kPriceMicros / 1e3});
        });
    }

    void Close() override {
        // After a tap or a release, the eight-second timer may still call this; it must not report
        // the closing twice.
        if (!view_.IsOpen()) return;
        Record(kKit, "closeAudioAd");
        view_.Close();
        Later([self = shared_from_this()] { self->Raise(Event::Close); });
    }

    void Release() override {
        // Closes the view directly, so no Close event follows, and empties the callbacks so that
        // pending answers find no listener.
        view_.Close();
        onEvent = nullptr;
        onImpression = nullptr;
    }

private:
    void Raise(Event event) const { Call(onEvent, event); }

    Rect area_;
    float buttonDelay_ = 0;
    bool isAvailable_ = false;
    AdView view_;
};

class LocalAudioAds final : public AudioAdKit {
public:
    void Start(const std::string& apiKey, const std::string&, std::function<void()> ready) override {
        Record(kKit, "startAudioAds");
        // Without a key `ready` is never called.
        if (!apiKey.empty()) Later(std::move(ready));
    }
    void SetLogLevel(int) override {}
    void SetGdprConsent(bool hasConsent) override {
        Record(kKit, "setGdprConsent", Json::Object({{"hasConsent", hasConsent}}));
    }
    void SetPaused(bool isPaused) override { Record(kKit, "setPaused", Json::Object({{"isPaused", isPaused}})); }

    std::shared_ptr<AudioAdUnit> CreateUnit(UnitType) override {
        auto unit = std::make_shared<LocalAudioUnit>();
        // `Fetch` uses `shared_from_this`, which works only once a shared pointer owns the unit,
        // so it can't move into the constructor.
        unit->Fetch();
        return unit;
    }
};

}  // namespace

void LocalAds::ProvideAudioAds() { Provide<AudioAdKit>(std::make_shared<LocalAudioAds>()); }

}  // namespace wk
