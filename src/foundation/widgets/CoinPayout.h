#pragma once

#include "engine/tween/Tween.h"

namespace wk {

class Animator;

/// Slides a coin counter in, adds the coins, and slides it out. The sequence ends as the counter starts to leave.
Sequence PayWithCounter(Animator& counter, int coins);

}  // namespace wk
