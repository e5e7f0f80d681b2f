#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

namespace wk {

class Graphic;
class Node;
struct TweenState;

/// A sequence can only restart.
enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a change over time. It starts by itself at the next tween update, reads its start value then, runs on
/// while its target is inactive and dies with it. The default is game time and `Ease::OutQuad`.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween Linear() const { return SetEase(Ease::Linear); }
    Tween SetTime(TimeBase base) const;
    Tween Real() const { return SetTime(TimeBase::Real); }
    Tween SetId(std::string_view id) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Reads the duration as a speed, in the value's units a second.
    Tween SpeedBased() const;
    Tween OnComplete(Callback callback) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Jumps to the end and runs the completion callback. An endless tween has no end and goes on.
    void Complete() const;
    void Kill() const;
    /// `co_await tween.Done()` goes on once it has finished or been killed.
    Wait Done() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> state_;
};

/// Tweens, pauses and calls on one time line. Configure it (`Real`, `SetId`…) after the last step or on its own line.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& owner);

    Sequence& Append(const Tween& tween);
    /// Starts together with the step appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
};

namespace Tweens {

/// Calls back after a delay, unless `owner` is destroyed first.
Tween Delay(const Object& owner, float seconds, Callback callback, TimeBase base = TimeBase::Game);
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);
/// Changes a field of `owner`.
Tween Field(const Object& owner, float& field, float to, float seconds);

// In world space.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
/// A Catmull-Rom curve from where the node stands through `points`, at an even pace.
Tween Path(Node& node, std::vector<Vec2> points, float seconds, bool turnsAlong = false);

// In the parent's space.
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
/// Takes the short way.
Tween Rotate(Node& node, float degrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);
/// Swings out by `amount` and back to where it began, `vibrato` times a second and at least once.
Tween PunchScale(Node& node, float amount, float seconds, int vibrato = 10);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10);
Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato = 10);

/// The opacity of the node and all below it.
Tween Fade(Node& node, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

// By id, or by the target or owner that the tween was made with.
void Complete(std::string_view id);
void Complete(const Object& target);
void Kill(std::string_view id);
void Kill(const Object& target);
void Pause(std::string_view id);
void Resume(std::string_view id);
bool IsTweening(std::string_view id);

/// An id of one object's own: its instance id followed by `suffix`.
std::string IdOf(const Object& object, std::string_view suffix);

}  // namespace Tweens
}  // namespace wk
