#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wk {

/// The screen positions that may carry a collapsible banner.
enum class PositionShowCollab {
    Home_Screen,
    Gameplay,
    Completed_Screen,
    Album_Screen,
    Smash_Screen,
    PvP_Home_Screen,
    Talking_Monster_Screen,
    Gym_Screen,
    Mini_Game_Screen,
    PvP_Gameplay_Screen
};

inline constexpr std::array<std::string_view, 10> kPositionShowCollabNames{
    "Home_Screen",      "Gameplay",           "Completed_Screen",       "Album_Screen",
    "Smash_Screen",     "PvP_Home_Screen",    "Talking_Monster_Screen", "Gym_Screen",
    "Mini_Game_Screen", "PvP_Gameplay_Screen"};

/// The key of the remote switch that allows the banner there.
inline std::string GetNamePositionShowCollabRemote(PositionShowCollab position) {
    return std::string(kPositionShowCollabNames.at(static_cast<std::size_t>(position))) + "_BC_FBRemote";
}

}  // namespace wk
