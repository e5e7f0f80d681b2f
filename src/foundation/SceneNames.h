#pragma once

namespace wk {

inline constexpr char kLoadingScene[] = "Loading";
inline constexpr char kGameScene[] = "GamePlay";

}  // namespace wk
