#pragma once

#include <string>
#include <vector>

namespace wk {

class Json;

/// The attribution events: load, show, close and revenue for each format.
enum class AdjustType {
    // clang-format off
    ad_aoa_load, ad_aoa_show, ad_aoa_close, ad_aoa_rev,
    ad_banner_load, ad_banner_show, ad_banner_close, ad_banner_rev,
    ad_native_load, ad_native_show, ad_native_close, ad_native_rev,
    ad_reward_load, ad_reward_show, ad_reward_close, ad_reward_rev,
    ad_collap_load, ad_collap_show, ad_collap_close, ad_collap_rev,
    ad_inters_load, ad_inters_show, ad_inters_close, ad_inters_rev,
    ad_impression,
    // clang-format on
};

struct AdjustEventConfig {
    std::string nameEvent;
    AdjustType adjustType = AdjustType::ad_aoa_load;
    std::string token;
};

struct AdjustEventData {
    /// Entry i is the event of member i.
    std::vector<AdjustEventConfig> adjustEventConfigs;

    /// Throws `JsonError` when the list does not reach the last member.
    static AdjustEventData Parse(const Json& json);
    static AdjustEventData Load();
};

}  // namespace wk
