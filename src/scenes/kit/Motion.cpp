/*
 * Builds animators that move a node by keyframes. The endless movements read the pose they need
 * when called, so place, scale or turn the node first. ThereAndBack supplies the tracks for Pulse
 * and Swing, and Animate wraps a clip as the default state "Idle" on real time. SlideInAndOut sets
 * up its own animator, with named states and a time base chosen by the caller.
 */
#include "scenes/kit/Motion.h"

#include <utility>

namespace wk::ui {
namespace {

Animator* Animate(Node& node, AnimationClip clip) {
    auto& animator = node.Add<Animator>();
    animator.timeBase = TimeBase::Real;
    animator.defaultState = "Idle";
    animator.clips[animator.defaultState] = std::move(clip);
    return &animator;
}

// The last key equals the first, so the loop closes without a jump.
AnimationTrack ThereAndBack(Node& node, Property property, float from, float to, float period) {
    return {&node, property, {{0, from}, {period / 2, to}, {period, from}}};
}

// The reach goes both ways: a Bob of 10 at y = 100 runs from 90 to 110 and back.
Animator* Swing(Node& node, Property property, float middle, float reach, float period) {
    return Animate(node, {{ThereAndBack(node, property, middle - reach, middle + reach, period)}, true});
}

}  // namespace

Animator* Pulse(Of of, float amount, float period) {
    const Vec2 rest = of.node.scale;
    // X and Y get tracks of their own, so a node with unequal or mirrored scales keeps its
    // proportions.
    return Animate(of.node, {{ThereAndBack(of.node, Property::ScaleX, rest.x, rest.x * (1 + amount), period),
                              ThereAndBack(of.node, Property::ScaleY, rest.y, rest.y * (1 + amount), period)},
                             true});
}

Animator* Bob(Of of, float height, float period) {
    return Swing(of.node, Property::Y, of.node.position.y, height, period);
}
Animator* Drift(Of of, float width, float period) {
    return Swing(of.node, Property::X, of.node.position.x, width, period);
}
Animator* Sway(Of of, float degrees, float period) {
    return Swing(of.node, Property::Rotation, of.node.rotation, degrees, period);
}
Animator* Twinkle(Of of, float period) { return Swing(of.node, Property::Alpha, 0.6f, 0.4f, period); }

Animator* Spin(Of of, float period) {
    // The sign of the period goes into the angle, as key times cannot be negative: 12 gives -360
    // after 12 s, -12 gives 360. Linear easing keeps the speed even across the seam.
    const Keyframe turned{std::abs(period), std::copysign(360.0f, -period), Ease::Linear};
    return Animate(of.node, {{{&of.node, Property::Rotation, {{0, 0}, turned}}}, true});
}

Animator* PopIn(Of of, float delay) {
    // One number drives both axes, so the node needs equal scales. It is not looped; a delay of
    // 0.2 grows it from 0.2 s to 0.5 s.
    return Animate(of.node,
                   {{{&of.node, Property::Scale, {{delay, 0}, {delay + 0.3f, of.node.scale.x, Ease::OutBack}}}}});
}

Animator* SlideInAndOut(Of of, Property axis, float away, float seconds, TimeBase time) {
    Node& node = of.node;
    // Moves the node away and keeps its old coordinate as the target, so it must stand in its
    // final place before this call. An axis other than X is read as Y.
    const float shown = std::exchange(axis == Property::X ? node.position.x : node.position.y, away);
    auto& animator = node.Add<Animator>();
    animator.timeBase = time;
    animator.defaultState = "Out";
    animator.clips["Out"].tracks = {{&node, axis, {{0, away}}}};
    animator.clips["OutToIn"].tracks = {{&node, axis, {{0, away}, {seconds, shown, Ease::OutBack}}}};
    animator.clips["InToOut"].tracks = {{&node, axis, {{0, shown}, {seconds, away, Ease::InBack}}}};
    return &animator;
}

}  // namespace wk::ui
