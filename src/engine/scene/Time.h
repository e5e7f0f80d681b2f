#pragma once

namespace wk {

/// Game time is stopped by the time scale; real time never is.
enum class TimeBase { Game, Real };

namespace Time {

inline constexpr float kFixedStep = 0.02f;

/// The length of this frame in seconds.
float Delta(TimeBase base = TimeBase::Game);
/// Seconds since the app started.
double Now(TimeBase base = TimeBase::Game);
int FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace Time
}  // namespace wk
