#pragma once

#include <string>

namespace wk {

/// The version of the phone's system. Reached as `Service<AndroidVersion>()`.
struct AndroidVersion {
    /// Such as "13" or "8.1.0".
    std::string RELEASE;
};

}  // namespace wk
