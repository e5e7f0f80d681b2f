#pragma once

#include "foundation/DataGame.h"

namespace wk::Vibration {

/// The vibration switch; a run starts with it off.
void SetRunVibration(bool isRunVibration);
void Vibrate(long milliseconds = DataGame::numberPowerVibration);

}  // namespace wk::Vibration
