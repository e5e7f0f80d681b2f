#pragma once

namespace wk {

struct ServicesConfig;

/// Provides the store's review flow and the games service. Both log what they are told, and fail when offline.
void ProvideLocalStore(const ServicesConfig& config);

}  // namespace wk
