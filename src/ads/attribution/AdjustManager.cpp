/*
 * Turns an event type into its configured token and sends it to the attribution kit, with or
 * without an amount.
 */
#include "ads/attribution/AdjustManager.h"

#include "ads/attribution/Revenue.h"
#include "platform/ads/AttributionKit.h"

namespace wk {

void AdjustManager::PushEvent(AdjustType adjustType) const {
    Service<AttributionKit>().TrackEvent(TokenOf(adjustType), std::nullopt);
}

void AdjustManager::PushEvent(AdjustType adjustType, double revenue) const {
    Service<AttributionKit>().TrackEvent(TokenOf(adjustType), Money{revenue, Revenue::kDollars});
}

const std::string& AdjustManager::TokenOf(AdjustType adjustType) const {
    // The enum's number is the index, so the configs must keep the order of AdjustType. `at`
    // throws for a missing entry.
    return adjustEventData.adjustEventConfigs.at(static_cast<std::size_t>(adjustType)).token;
}

}  // namespace wk
