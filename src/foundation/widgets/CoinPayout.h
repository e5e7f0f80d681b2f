#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"

namespace wk {

class Animator;

/// Slides a coin counter in, counts coins already stored (`count`, from `GameManager::AddValueCoinCountLater`),
/// and slides it out. The sequence ends as the counter starts to leave.
Sequence ShowPaidWithCounter(Animator& counter, Callback count);

/// Stores the coins at once, so that leaving before the counter has come loses nothing, and shows them so.
Sequence PayWithCounter(Animator& counter, int coins);

}  // namespace wk
