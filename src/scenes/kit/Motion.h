#pragma once

#include "engine/anim/Animator.h"
#include "scenes/kit/Basics.h"

/// Endless idle movements about the node's present pose, on real time. Each adds an animator of its own.
namespace wk::ui {

Animator* Pulse(Of node, float amount = 0.06f, float period = 1.2f);
/// Up and down by `height`, in the parent's units.
Animator* Bob(Of node, float height, float period = 2);
/// Left and right by `width`, in the parent's units.
Animator* Drift(Of node, float width, float period = 8);
Animator* Sway(Of node, float degrees = 6, float period = 2);
/// Clockwise; a negative period turns the other way.
Animator* Spin(Of node, float period = 12);
Animator* Twinkle(Of node, float period = 1.6f);
/// Bounces in whenever it is shown.
Animator* PopIn(Of node, float delay = 0);

/// Puts the node at `away` on `axis` (X or Y), with the states "OutToIn" and "InToOut" that bring it to where it
/// stood and back, and "Out", where it starts.
Animator* SlideInAndOut(Of node, Property axis, float away, float seconds = 0.3f, TimeBase time = TimeBase::Game);

}  // namespace wk::ui
