#pragma once

namespace wk {

struct ServicesConfig;

/// Requests leave the machine only on the `real` network.
void ProvideHttps(const ServicesConfig& config);

}  // namespace wk
