#pragma once

#include "foundation/timing/TimingPlayMode.h"

namespace wk {

/// Reports the time spent in the editor and on the completion screen.
class TimingPlayModeGlanvor : public TimingPlayMode {
public:
    TimingPlayModeGlanvor() : TimingPlayMode("GLANVOR") {}
};

}  // namespace wk
