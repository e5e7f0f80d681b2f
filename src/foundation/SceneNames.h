#pragma once

namespace wk {

inline constexpr char kLoadingScene[] = "Loading";
inline constexpr char kGameScene[] = "GamePlay";
/// The developer's tuning screen, reached only with --scene.
inline constexpr char kMicrophoneScene[] = "Microphone";

}  // namespace wk
