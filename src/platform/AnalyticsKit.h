/*
 * The interface through which events with named, typed parameters reach an analytics service.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wk {

struct AnalyticsParameter {
    std::string name;
    // Holds exactly one of text, a whole number or a fraction.
    std::variant<std::string, std::int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    /// A longer absence starts a new visit.
    virtual void SetVisitTimeout(std::chrono::minutes timeout) = 0;
    // An implementation that sends later must copy both arguments, as neither is owned here.
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace wk
