#pragma once

namespace wk {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    /// Holds the first value until the end.
    Step,
};

/// Maps progress from 0 to 1 onto the curve, which may overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace wk
