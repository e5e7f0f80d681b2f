/*
 * Makes the ready-made tweens for nodes, graphics and plain numbers. Each is a pair of functions
 * given to the runner's state: `begin` reads the starting value and returns how far there is to
 * go, and `apply` sets the value for a given progress. The two share the starting value through a
 * shared pointer, so `begin` has to run before `apply`. Most hold references to the target or its
 * field, which must still exist whenever they run.
 */
#include "engine/core/RunState.h"
#include "engine/gfx/Graphic.h"
#include "engine/tween/TweenRunner.h"

namespace wk::Tweens {
namespace {

float Span(float from, float to) { return std::abs(to - from); }
float Span(Vec2 from, Vec2 to) { return Distance(from, to); }
// Colours have no useful distance, so each change counts as one unit.
float Span(Color, Color) { return 1; }

Tween Make(const Object& target, float seconds, std::function<float()> begin, std::function<void(float)> apply) {
    const auto tween = Service<TweenRunner>().Make(target, seconds);
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return Tween(tween);
}

/// From whatever `get` reads when the tween begins.
template <class T>
Tween Towards(const Object& target, auto get, auto set, T to, float seconds) {
    // Both functions are copied into std::function, so a plain captured value would leave `apply`
    // with a copy that `begin` never wrote.
    const auto from = std::make_shared<T>();
    // At exactly 1 the target value itself is set, so that rounding in the interpolation cannot
    // leave it slightly off.
    return Make(
        target, seconds, [=] { return Span(*from = get(), to); },
        [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); });
}

// Holds the field by reference, so it has to belong to the target or live at least as long.
template <class T>
Tween Towards(const Object& target, T& field, T to, float seconds) {
    return Towards(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// Reads the whole position again at each step and replaces one axis, so a tween on the other axis
// can run at the same time.
Tween MoveAlong(Node& node, float Vec2::*axis, float to, float seconds) {
    const auto set = [&node, axis](float value) {
        Vec2 position = node.WorldPosition();
        position.*axis = value;
        node.SetWorldPosition(position);
    };
    return Towards(
        node, [&node, axis] { return node.WorldPosition().*axis; }, set, to, seconds);
}

// `turnFrom` gives the signed turn in degrees for a starting angle. Each step adds its share to
// that start rather than to the current angle, so nothing builds up: a turn of 90 from 30 stands
// at 75 halfway.
Tween Turn(Node& node, float seconds, const std::function<float(float from)>& turnFrom) {
    const auto from = std::make_shared<float>();
    return Make(
        node, seconds, [=, &node] { return std::abs(turnFrom(*from = node.rotation)); },
        [=, &node](float t) { node.rotation = *from + turnFrom(*from) * t; });
}

// Swings the field about the value it had at the start and brings it back there. If another punch
// has displaced the field at that moment, the displaced value becomes the rest.
template <class T>
Tween Punch(Node& node, T& field, T amount, float seconds, int vibrato) {
    // Half swings over the whole time, as a whole number so that the sine ends at zero: a vibrato
    // of 10 over 0.35 seconds gives 3. At least one is kept for short punches.
    const float swings = std::max(1.0f, std::floor(static_cast<float>(vibrato) * seconds));
    const auto rest = std::make_shared<T>();
    const auto begin = [=, &field] {
        *rest = field;
        return Span(T{}, amount);
    };
    const auto apply = [=, &field](float t) {
        // Full strength for the first half, then a straight fall to nothing: 0.5 at t = 0.75.
        const float dying = std::min(1.0f, 2 * (1 - t));
        field = *rest + amount * (std::sin(t * swings * kPi) * dying);
    };
    // The swings are evenly spaced in t, and a linear ease keeps them so in time.
    return Make(node, seconds, begin, apply).Linear();
}

/// A Catmull-Rom curve as short straight pieces, so that it can be walked by distance.
struct Curve {
    static constexpr int kPiecesPerSpan = 10;

    std::vector<Vec2> points;
    std::vector<float> distances;

    // Needs at least one knot. A single one gives a curve of no length, on which At still works.
    // `points` and `distances` stay equally long, with each distance measured from the start along
    // the pieces.
    explicit Curve(const std::vector<Vec2>& knots = {Vec2{}}) : points{knots.front()}, distances{0} {
        const int last = static_cast<int>(knots.size()) - 1;
        // The end knots are repeated beyond the ends, so that the first and last spans also have
        // four knots.
        const auto knot = [&](int index) { return knots[std::clamp(index, 0, last)]; };
        for (int span = 0; span < last; ++span) {
            const Vec2 a = knot(span - 1), b = knot(span), c = knot(span + 1), d = knot(span + 2);
            for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / kPiecesPerSpan;
                // Gives b at t = 0 and c at t = 1; a and d only set the direction in which the
                // curve passes through them.
                const Vec2 point = b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
                // Must come before the new point is added, while points.back() is still the
                // previous one.
                distances.push_back(distances.back() + Distance(points.back(), point));
                points.push_back(point);
            }
        }
    }

    Vec2 At(float progress) const {
        // Clamped, so an ease that overshoots waits at the end of the curve.
        const float distance = Clamp01(progress) * distances.back();
        // With distances 0, 3 and 7, a progress of 0.5 is 3.5 along, so `next` is 2 and the place
        // is 0.5 beyond points[1]. The first distance is 0, so `next` is at least 1.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next == points.size()) return points.back();
        return MoveTowards(points[next - 1], points[next], distance - distances[next - 1]);
    }
};

}  // namespace

Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Towards(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Field(const Object& owner, float& field, float to, float seconds) { return Towards(owner, field, to, seconds); }

Tween Move(Node& node, Vec2 to, float seconds) {
    return Towards(
        node, [&node] { return node.WorldPosition(); }, [&node](Vec2 at) { node.SetWorldPosition(at); }, to, seconds);
}

Tween Path(Node& node, std::vector<Vec2> points, float seconds, bool turnsAlong) {
    constexpr float kLookAhead = 0.01f;
    // Filled in when the tween begins, since the first knot is wherever the node stands then.
    const auto curve = std::make_shared<Curve>();
    const auto begin = [curve, &node, knots = std::move(points)]() mutable {
        knots.insert(knots.begin(), node.WorldPosition());
        *curve = Curve(knots);
        return curve->distances.back();
    };
    return Make(node, seconds, begin, [=, &node](float t) {
        node.SetWorldPosition(curve->At(t));
        // The heading runs from a point just behind to one just ahead. At either end one of them
        // is clamped to the end itself, which still leaves a direction.
        if (turnsAlong) node.SetWorldRotation(AngleOf(curve->At(t + kLookAhead) - curve->At(t - kLookAhead)));
    });
}

Tween MoveX(Node& node, float to, float seconds) { return MoveAlong(node, &Vec2::x, to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return MoveAlong(node, &Vec2::y, to, seconds); }
// The local forms write the node's own field, while Move goes through its world position.
Tween LocalMove(Node& node, Vec2 to, float seconds) { return Towards(node, node.position, to, seconds); }
Tween LocalMoveX(Node& node, float to, float seconds) { return Towards(node, node.position.x, to, seconds); }
Tween LocalMoveY(Node& node, float to, float seconds) { return Towards(node, node.position.y, to, seconds); }
Tween Scale(Node& node, Vec2 to, float seconds) { return Towards(node, node.scale, to, seconds); }
Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
Tween ScaleY(Node& node, float to, float seconds) { return Towards(node, node.scale.y, to, seconds); }
Tween Fade(Node& node, float alpha, float seconds) { return Towards(node, node.alpha, alpha, seconds); }
Tween Fade(Graphic& graphic, float alpha, float seconds) { return Towards(graphic, graphic.color.a, alpha, seconds); }
Tween Tint(Graphic& graphic, Color color, float seconds) { return Towards(graphic, graphic.color, color, seconds); }

// The turn depends on the angle at which the tween begins, not the one at which it was made.
Tween Rotate(Node& node, float degrees, float seconds) {
    return Turn(node, seconds, [degrees](float from) { return DeltaAngle(from, degrees); });
}

// The starting angle plays no part, so 720 makes two full turns.
Tween RotateBy(Node& node, float degrees, float seconds) {
    return Turn(node, seconds, [degrees](float) { return degrees; });
}

Tween PunchScale(Node& node, float amount, float seconds, int vibrato) {
    return Punch(node, node.scale, {amount, amount}, seconds, vibrato);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato) {
    return Punch(node, node.rotation, degrees, seconds, vibrato);
}

Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato) {
    return Punch(node, node.position, amount, seconds, vibrato);
}

}  // namespace wk::Tweens
