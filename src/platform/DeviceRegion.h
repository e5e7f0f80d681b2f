#pragma once

#include <string>

namespace wk {

/// Where the device says it is.
struct DeviceRegion {
    /// Two capitals, such as "VN".
    std::string code;
};

}  // namespace wk
