#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace wk {

class Button;

/// Lifts `button` above the tutorial mask and has the hand tap on it. Its next tap ends that and runs `tapped`.
void TeachPvpTap(Button& button, Vec2 handOffset, bool isShowMask, Callback tapped);

void LogPvpTutorialStep(int step);

}  // namespace wk
