#pragma once

#include "foundation/tutorial/TutorialManager.h"

namespace wk {

class GameManager;

// The orders within the interface layer, from back to front.
inline constexpr int kScreensOrder = 0;
/// Over the screens that it captures, under every popup, whose titles it would hide.
inline constexpr int kMarketingOrder = 40;
inline constexpr int kPopupsOrder = 50;
inline constexpr int kTutorialMaskOrder = TutorialManager::kLiftOrder - 1;
inline constexpr int kTutorialHandOrder = TutorialManager::kLiftOrder + 1;
/// Above the tutorial, so that a message can always be answered.
inline constexpr int kSharedPopupsOrder = 110;
inline constexpr int kOverlaysOrder = 120;

/// What lies over all screens: the tutorial hand, notices, fades, the input blocker and the capture and debug panels.
void BuildOverlays(Node& root, GameManager& game);

}  // namespace wk
