#pragma once

#include <array>
#include <string>

#include "scenes/kit/Basics.h"
#include "scenes/kit/Theme.h"

namespace wk {

class Animator;
class CoinUI;
class CurrencyUpTextPooling;
class LoadingFindEnemy;
class SkeletonAnimation;
class Toggle;
class WaitLoadingUI;

/// Small monsters for decoration, about 300 pixels wide.
inline constexpr std::array kLittleFigures{"loading/figure/mint", "loading/figure/rose", "loading/figure/honey",
                                           "loading/figure/plum", "loading/figure/sky"};

/// The builders of the widgets that many screens share.
namespace ui {

/// 380 x 130, in the top left corner unless placed. One that is not tappable has no plus.
CoinUI* CoinCounter(Of parent, bool isTappable = true, const Place& place = {.at = {225, -105}, .anchor = kTopLeft});

// What a counter does when its value changes: the states "Shine" and "GetGold".
Animator* Glint(Of pill);
Animator* CounterBounce(Of icon);
/// An on/off switch, 220 x 112.
Toggle* Switch(Of parent, std::string name, const Place& place);

/// A pool of floating "+N" labels, under a canvas.
CurrencyUpTextPooling* GainLabels(Of parent, std::string name, std::string currency = "ui/icon/coin");

/// The game's name in gold, about 1000 pixels wide, gently waving.
SkeletonAnimation* GameTitle(Of parent, const Place& place);

/// The "finding a rival" panel, 760 x 300, unseen until it is shown.
LoadingFindEnemy* RivalSearch(Of parent, const Place& place);

/// The full-screen "Loading" overlay, switched off.
WaitLoadingUI* LoadingOverlay(Of parent);

}  // namespace ui

}  // namespace wk
