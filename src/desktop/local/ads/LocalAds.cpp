/*
 * Puts the desktop's ad, consent and attribution services in place, and holds what they share: the
 * network state, delayed answers, the fill result and the log. `ServicesConfig` steers them and is
 * looked up at each call, so it must be provided before `ProvideLocalAds` runs.
 */
#include "desktop/local/ads/LocalAds.h"

#include "desktop/local/EventLog.h"
#include "desktop/local/ServicesConfig.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "platform/Reachability.h"
#include "platform/SystemLanguage.h"
#include "platform/ads/AttributionKit.h"

namespace wk {

namespace {

using Fill = ServicesConfig::Ads::Fill;

const ServicesConfig& Config() { return Service<ServicesConfig>(); }

class LocalReachability final : public Reachability {
public:
    // Asks the same question as the kits do, so the game and the ads agree on the network.
    bool IsReachable() const override { return LocalAds::IsOnline(); }
};

class LocalAttribution final : public AttributionKit {
public:
    void TrackEvent(const std::string& token, const std::optional<Money>& revenue) override {
        LocalAds::Record("attribution", token, revenue ? ToJson(*revenue) : Json::Object());
    }

    void TrackAdRevenue(const AdRevenue& revenue) override {
        Json data = ToJson(revenue.money);
        data.Set("source", revenue.source);
        data.Set("network", revenue.network);
        data.Set("unit", revenue.unit);
        data.Set("placement", revenue.placement);
        LocalAds::Record("attribution", "adRevenue", std::move(data));
    }

private:
    static Json ToJson(const Money& money) {
        return Json::Object({{"amount", money.amount}, {"currency", money.currency}});
    }
};

}  // namespace

void ProvideLocalAds() {
    Provide(std::make_shared<SystemLanguage>(SystemLanguage{Config().systemLanguage}));
    Provide<Reachability>(std::make_shared<LocalReachability>());
    Provide<AttributionKit>(std::make_shared<LocalAttribution>());
    LocalAds::ProvideConsent();
    LocalAds::ProvideMediation();
    LocalAds::ProvideDisplayAds();
    LocalAds::ProvideNativeAdLibrary();
    LocalAds::ProvideAudioAds();
}

bool LocalAds::IsOnline() { return Config().network != ServicesConfig::Network::Offline; }

void LocalAds::Later(Callback answer, float seconds) {
    // The persistent scene keeps the answer alive through a change of scene, and real time lets it
    // arrive while an ad has the game paused.
    Tweens::Delay(Scenes::Persistent(), seconds, std::move(answer), TimeBase::Real);
}

void LocalAds::Load(std::function<void(bool)> answer) {
    // Silent drops the answer altogether, whereas None does answer, with false.
    if (Config().ads.others == Fill::Silent) return;
    // The result is settled now, before the delay. Failed counts as filled here: such an ad loads,
    // and `FailsToShow` then stops it.
    Later(std::bind_front(std::move(answer), IsOnline() && Config().ads.others != Fill::None), Config().ads.delay);
}

bool LocalAds::FailsToShow() { return Config().ads.others == Fill::Failed; }

void LocalAds::Record(std::string_view kit, std::string_view call, Json data) {
    RunState<EventLog>().Record(kit, call, std::move(data));
}

}  // namespace wk
