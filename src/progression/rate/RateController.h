#pragma once

#include <functional>

#include "engine/scene/Singleton.h"

namespace wk {

/// Runs the store's review flow.
class RateController : public Singleton<RateController> {
public:
    /// The callback is told whether the review was launched and ended without an error.
    void ShowRate(std::function<void(bool)> callback = {});
};

}  // namespace wk
