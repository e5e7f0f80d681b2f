#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace wk {

class Button;
class Node;
struct HouseAd;

/// The house ads in every format. Each is drawn on an open `AdView`, and moves on real time.
namespace HouseAdViews {

/// Covers the game until its "closeButton" is tapped.
void FullScreen(Node& view, const HouseAd& ad, Callback close);
/// A clip with a countdown. Its "closeButton" skips it.
void Video(Node& view, const HouseAd& ad, Callback finish, Callback skip);
void Banner(Node& view, const HouseAd& ad);
/// The tall form of a collapsible banner, with a "collapseButton".
void Expanded(Node& view, const HouseAd& ad, Callback collapse);
/// `topLeft` is measured down from the screen's top left. It has a "closeButton", as it may lie over a control.
void Rectangle(Node& view, const HouseAd& ad, Vec2 topLeft, Vec2 size, Callback close);
/// Fills `area`, in fractions of the screen from its bottom left. Returns its button, switched off.
Button* Logo(Node& view, const HouseAd& ad, const Rect& area);

}  // namespace HouseAdViews

}  // namespace wk
