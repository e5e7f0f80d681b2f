#pragma once

#include "foundation/timing/TimingPlayMode.h"

namespace wk {

/// Counts the play time for as long as the idle home's background is shown.
class BGHomeIdle : public TimingPlayMode {
public:
    BGHomeIdle() : TimingPlayMode("IDLE") {}
};

}  // namespace wk
