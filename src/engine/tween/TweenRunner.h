#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace wk {

struct TweenState {
    struct Step {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    Handle<const Object> target;
    std::string id;
    /// Reads the start value and returns the distance to the end value.
    std::function<float()> begin;
    /// Takes the eased progress.
    std::function<void(float)> apply;
    std::vector<Step> steps;
    Callback onComplete;
    /// As each round begins, the first after the delay.
    Callback onRound;

    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    TimeBase base = TimeBase::Game;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isSpeedBased = false;

    double elapsed = 0;
    int loop = 0;
    int birthFrame = 0;
    bool hasBegun = false;
    bool isPaused = false;
    bool isInSequence = false;
    bool isOver = false;

    bool IsActive() const { return !isOver && !target.IsExpired(); }
    double Length() const { return delay + duration * std::max(loops, 1); }
    /// Moves on to `time` since its start, making every call that lies on the way.
    void RunTo(double time);
    void Complete();

private:
    /// False when the call has ended the tween.
    bool BeginRound();
    void Show(double timeInLoop);
    void Rewind();
};

class TweenRunner {
public:
    std::shared_ptr<TweenState> Make(const Object& target, float seconds);
    /// A snapshot of the running tweens that pass the test.
    std::vector<std::shared_ptr<TweenState>> Select(const std::function<bool(const TweenState&)>& test) const;
    void Update();
    void Clear() { tweens_.clear(); }

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace wk
