#pragma once

namespace wk {

/// What `Time` reads; the app moves it on.
struct FrameClock {
    /// Sums of float frame lengths fall just short of round numbers.
    static constexpr double kTolerance = 1e-5;

    float scale = 1;
    float gameDelta = 0;
    float realDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    /// Game time that no fixed step has covered yet.
    float unstepped = 0;
    int frame = 0;

    void Advance(float seconds);
    /// Takes one fixed step off the time that is due, if there is enough.
    bool TakeFixedStep();
};

}  // namespace wk
