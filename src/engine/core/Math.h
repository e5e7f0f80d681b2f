#pragma once

#include <algorithm>
#include <cmath>

namespace wk {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
/// Art and layout are measured in pixels of the 1080 x 1920 canvas, which covers 5.625 x 10 world units.
inline constexpr float kPixelsPerUnit = 192;

/// x to the right, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) { return direction - 2 * Dot(direction, normal) * normal; }
inline Vec2 DirectionOf(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
/// The shortest turn between two angles, in -180..180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// The zero vector when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    constexpr float kShortest = 0.00001f;
    const float length = Length(v);
    return length > kShortest ? v / length : Vec2{};
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step ? to : Lerp(from, to, step / distance);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// The point at a fraction of the width and the height, from the bottom left.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    constexpr Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A 2D transform, given by where the axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }
    static constexpr Affine Scaling(float k) { return {{k, 0}, {0, k}, {}}; }

    constexpr Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    constexpr float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The smallest upright rectangle around the transformed one.
    constexpr Rect Bounds(const Rect& r) const {
        const Vec2 first = Point(r.min);
        return Rect{first, first}.Including(Point(r.max)).Including(Point(r.At({0, 1}))).Including(Point(r.At({1, 0})));
    }
    /// A collapsed transform has no inverse: everything then maps to the origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
    /// First `inner`, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Vector(inner.x), outer.Vector(inner.y), outer.Point(inner.origin)};
    }
};

}  // namespace wk
