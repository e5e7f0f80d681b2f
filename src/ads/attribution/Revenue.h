#pragma once

#include <cstdint>

#include "data/AdjustEventData.h"
#include "platform/ads/AttributionKit.h"
#include "platform/ads/DisplayAdsKit.h"
#include "platform/ads/MediationKit.h"

namespace wk {

/// Paid impressions, as each source reports them to attribution and analytics.
namespace Revenue {

inline constexpr char kDollars[] = "USD";

/// The two events that a paid impression of a format sends.
struct Events {
    AdjustType revenue;
    AdjustType close;
};
inline constexpr Events kBanner{AdjustType::ad_banner_rev, AdjustType::ad_banner_close};
inline constexpr Events kNative{AdjustType::ad_native_rev, AdjustType::ad_native_close};
inline constexpr Events kReward{AdjustType::ad_reward_rev, AdjustType::ad_reward_close};
inline constexpr Events kCollab{AdjustType::ad_collap_rev, AdjustType::ad_collap_close};
inline constexpr Events kInterstitial{AdjustType::ad_inters_rev, AdjustType::ad_inters_close};

/// Divides in single precision, as the dashboards expect.
double FromMicros(std::int64_t micros);
void Push(Events events, double amount);

void ReportMediation(const MediationKit::Impression& impression);
/// Returns the amount.
double ReportDisplayAd(const AdValue& value);
void ReportLibraryAd(const Money& money);
void ReportAudioAd(double revenuePerThousand);

}  // namespace Revenue

}  // namespace wk
