/*
 * Passes vibration requests to the device while the run's switch is on, and drops them while it is
 * off.
 */
#include "foundation/audio/Vibration.h"

#include "engine/core/RunState.h"
#include "platform/Vibrator.h"

namespace wk::Vibration {

namespace {

struct Switch {
    bool isRunVibration = false;
};

}  // namespace

void SetRunVibration(bool isRunVibration) { RunState<Switch>().isRunVibration = isRunVibration; }

void Vibrate(long milliseconds) {
    if (RunState<Switch>().isRunVibration) Service<Vibrator>().Vibrate(std::chrono::milliseconds(milliseconds));
}

}  // namespace wk::Vibration
