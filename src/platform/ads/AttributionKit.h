#pragma once

#include <optional>
#include <string>

namespace wk {

struct Money {
    double amount = 0;
    std::string currency;
};

/// One paid impression. Only the mediation kit knows the last three fields.
struct AdRevenue {
    std::string source;
    Money money;
    std::string network = {};
    std::string unit = {};
    std::string placement = {};
};

/// Tells where the game's income comes from. It starts by itself.
class AttributionKit {
public:
    virtual ~AttributionKit() = default;

    virtual void TrackEvent(const std::string& token, const std::optional<Money>& revenue) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace wk
