#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"

namespace wk::AnimatorExtension {

/// 0 when there is no such clip.
inline float LengAnimation(const Animator& animator, std::string_view name) { return animator.ClipLength(name); }

/// Calls back after the length of the current state, on the animator's own time.
inline Tween CallbackRunComplete(const Animator& animator, Callback callback) {
    return Tweens::Delay(animator, animator.ClipLength(animator.CurrentState()), std::move(callback),
                         animator.timeBase);
}

}  // namespace wk::AnimatorExtension
