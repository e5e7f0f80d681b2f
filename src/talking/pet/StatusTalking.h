#pragma once

namespace wk {

/// The pet's rooms, each with its need: fun, food, cleanliness and sleep.
enum class StatusTalking { Game, Food, Toilet, Sleep };

inline constexpr StatusTalking kAllRooms[] = {StatusTalking::Game, StatusTalking::Food, StatusTalking::Toilet,
                                              StatusTalking::Sleep};

}  // namespace wk
