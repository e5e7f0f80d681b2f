/*
 * Reads the attribution events in file order and refuses a list too short to be indexed by
 * AdjustType.
 */
#include "data/AdjustEventData.h"

#include "engine/core/Json.h"
#include "engine/store/Assets.h"

namespace wk {

AdjustEventData AdjustEventData::Parse(const Json& json) {
    AdjustEventData data;
    for (const Json& item : json.Items()) {
        data.adjustEventConfigs.push_back(
            {item["nameEvent"].String(), item["adjustType"].As<AdjustType>(), item["token"].String()});
    }
    // ad_impression is the last member, with value 24, so at least 25 entries are needed.
    if (std::ssize(data.adjustEventConfigs) <= static_cast<int>(AdjustType::ad_impression)) {
        throw JsonError("there are fewer tokens than attribution events");
    }
    return data;
}

AdjustEventData AdjustEventData::Load() { return Assets::Load("data/attribution_events.json", Parse); }

}  // namespace wk
