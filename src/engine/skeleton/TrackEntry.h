#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/skeleton/SkeletonData.h"

namespace wk {

/// One playing of an animation. A reference to it is good until another animation has taken its place.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    static constexpr float kDefaultMixDuration = 0.12f;

    /// Without an animation it holds the setup pose.
    TrackEntry(const SkeletonData::Animation* animation, bool isLooping) : loop(isLooping), animation_(animation) {}

    bool loop;
    float timeScale = 1;
    /// Seconds played; it runs on past the duration.
    float trackTime = 0;
    /// Seconds over which the previous pose fades into this animation.
    float mixDuration = kDefaultMixDuration;

    /// A named event of the animation has been passed.
    Event<std::string_view> onEvent;
    /// The end has been reached; a loop reaches it every round.
    Event<> onComplete;
    /// It was replaced, cleared or switched off before it first reached its end. Raised once at most.
    Event<> onInterrupt;

    /// Empty for the setup pose.
    std::string_view Name() const { return animation_ ? animation_->name : std::string_view(); }
    float Duration() const { return animation_ ? animation_->duration : 0; }
    /// It has reached its end once, or has been interrupted.
    bool IsDone() const { return isDone_; }
    /// For `co_await`: lasts until `IsDone`.
    Wait Done() const;

private:
    friend class SkeletonAnimation;

    void Advance(float seconds);
    void RaiseEvents(float from, float to);
    void Interrupt();
    float Progress() const;

    const SkeletonData::Animation* animation_;
    bool hasEnded_ = false;
    bool isDone_ = false;
    bool isReplaced_ = false;
};

}  // namespace wk
