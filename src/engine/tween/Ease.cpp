/*
 * Shapes the progress of a tween. Each curve is written once, as the form that starts gently, and
 * Out and InOut derive the others from it by mirroring. Evaluate settles both ends itself, so the
 * curves need not be exact there.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace wk {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Quart(float t) { return t * t * t * t; }

// Runs below 0 until t is about 0.63; at 0.5 it is about -0.09.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::pow(2.0f, 10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Three small hops and then the high one.
float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    // An arch that peaks at halfWidth squared and is negative outside its span, so the largest of
    // the four is the hop under way.
    const auto hop = [x](float middle, float halfWidth) { return Quad(halfWidth) - Quad(x - middle); };
    return std::max({hop(0.125f, 0.125f), hop(0.5f, 0.25f), hop(1.25f, 0.5f), hop(kSpan, 1)});
}

// Quad at 0.25 becomes 1 - 0.75 * 0.75, or 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
        // The jump to 1 comes from the check above.
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace wk
