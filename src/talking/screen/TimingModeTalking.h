#pragma once

#include "foundation/timing/TimingPlayMode.h"

namespace wk {

/// Counts the time spent with the pet, across every visit of a run.
class TimingModeTalking : public TimingPlayMode {
public:
    TimingModeTalking() : TimingPlayMode("TALKING") {}
};

}  // namespace wk
