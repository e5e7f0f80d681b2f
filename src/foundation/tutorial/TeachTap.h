#pragma once

#include "engine/core/Math.h"

namespace wk {

class Button;
class UIBase;

/// Blocks input for a moment, then masks all but `button` and has the hand tap on it. It does so only while the screen
/// is open and the button visible, as the mask would otherwise leave nothing to tap.
void TeachTap(UIBase& screen, Button& button, Vec2 handOffset);
/// Lifts `button` above the tutorial mask and has the hand tap on it, at once.
void PointAt(Button& button, Vec2 handOffset, bool isShowMask);
/// Takes the mask and the hand away.
void EndTeaching(Button& button);

}  // namespace wk
