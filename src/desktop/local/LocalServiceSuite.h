#pragma once

namespace wk {

struct ServicesConfig;

/// Provides analytics, remote configuration, crash reporting and the vibrator, all of which only write to the event
/// log.
void ProvideLocalServiceSuite(const ServicesConfig& config);

}  // namespace wk
