#pragma once

#include <array>
#include <string_view>

namespace wk {

enum class TrapName { None = -1, Stick, Saw, GMan };

inline constexpr std::array kTraps{TrapName::Stick, TrapName::Saw, TrapName::GMan};

/// As it stands in the trap's unlock key and in its video's events.
constexpr std::string_view NameOf(TrapName trap) {
    constexpr std::array<std::string_view, kTraps.size()> kNames{"Stick", "Saw", "GMan"};
    return kNames.at(static_cast<std::size_t>(trap));
}

}  // namespace wk
