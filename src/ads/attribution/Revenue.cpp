/*
 * Reports paid impressions to attribution and analytics, with one function for each kind of
 * source. Each brings the amount into whole currency units where needed and sends it to both
 * services. Push adds the two events of an ad format: ReportMediation calls it itself, while the
 * other reports leave that to their callers.
 */
#include "ads/attribution/Revenue.h"

#include "ads/attribution/AdjustManager.h"
#include "engine/core/Log.h"
#include "foundation/services/FirebasePushEvent.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

namespace {

constexpr char kImpressionEvent[] = "ad_impression";
constexpr char kMediationSource[] = "ironsource_sdk";
constexpr char kDisplaySource[] = "admob_sdk";

}  // namespace

double Revenue::FromMicros(std::int64_t micros) {
    // 1,500,000 micros give 1.5. A float holds about seven digits, so 16,777,217 micros are
    // already rounded to 16,777,216 before the division.
    return static_cast<double>(static_cast<float>(micros) / 1'000'000.0f);
}

// The revenue event carries the amount, the close event none.
void Revenue::Push(Events events, double amount) {
    AdjustManager::Instance().PushEvent(events.revenue, amount);
    Attribute(events.close);
}

void Revenue::ReportMediation(const MediationKit::Impression& impression) {
    FirebasePushEvent::LogEvent(kImpressionEvent, {{"ad_platform", "ironSource"},
                                                   {"ad_source", impression.network},
                                                   {"ad_unit_name", impression.unit},
                                                   {"ad_format", impression.instanceName},
                                                   {"currency", kDollars},
                                                   {"value", impression.revenue}});
    Service<AttributionKit>().TrackAdRevenue(
        {kMediationSource, {impression.revenue, kDollars}, impression.network, impression.unit, impression.placement});

    // The unit decides which format's events follow. An unknown unit has been reported above like
    // the others, but sends no format events and is only logged.
    if (impression.unit == MediationKit::kRewardedUnit) {
        Push(kReward, impression.revenue);
    } else if (impression.unit == MediationKit::kInterstitialUnit) {
        Push(kInterstitial, impression.revenue);
    } else if (impression.unit == MediationKit::kBannerUnit) {
        Push(kBanner, impression.revenue);
    } else {
        DebugCustom::Log("ISM: Loại quảng cáo không xác định: " + impression.unit);
    }
}

// The currency stays as the ad reports it, without conversion. The amount is returned so that a
// caller can pass the same figure to Push.
double Revenue::ReportDisplayAd(const AdValue& value) {
    const double amount = FromMicros(value.micros);
    Service<AttributionKit>().TrackAdRevenue({kDisplaySource, {amount, value.currencyCode}});
    FirebasePushEvent::LogEvent(kImpressionEvent, {{"ad_platform", "adMob"},
                                                   {"ad_source", "adMob"},
                                                   {"value", amount},
                                                   {"currency", value.currencyCode},
                                                   {"precision", std::int64_t{value.precision}}});
    return amount;
}

// The amount is already in whole units here, so it does not go through FromMicros.
void Revenue::ReportLibraryAd(const Money& money) {
    Service<AttributionKit>().TrackAdRevenue({kDisplaySource, money});
    Service<AnalyticsKit>().LogEvent(
        kImpressionEvent, {{"ad_platform", "nativeAd"}, {"currency", money.currency}, {"value", money.amount}});
    Logger::Info(Format("Ad Paid Event: Value = {0}, Currency = {1}", money.amount, money.currency));
}

void Revenue::ReportAudioAd(double revenuePerThousand) {
    // The kit quotes the price of a thousand impressions, and this is one: 2.5 gives 0.0025.
    const double amount = revenuePerThousand / 1000;
    FirebasePushEvent::LogEvent(
        kImpressionEvent,
        {{"ad_platform", "Odeeo"}, {"ad_source", "PlayOn"}, {"currency", kDollars}, {"value", amount}});
    Service<AttributionKit>().TrackAdRevenue({kMediationSource, {amount, kDollars}});
}

}  // namespace wk
