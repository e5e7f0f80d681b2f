/*
 * Translates between mission kinds and their names through one table in which a name's position is
 * the numeric value of its kind.
 */
#include "data/DailyMissionTask.h"

#include <algorithm>
#include <array>

namespace wk {
namespace {

// These texts are more than labels: preference keys, default titles and default targets are
// derived from them. Changing one loses the progress stored under the old name and may change the
// target.
constexpr auto kNames = std::to_array<std::string_view>({
    "Mix_3_Monsters",
    "Mix_5_Monsters",
    "Win_1_Battles",
    "Win_3_Battles",
    "Unlock_1_New_Items",
    "Unlock_3_New_Items",
    "Play_Smash_1_time",
    "Play_Smash_3_times",
    "Change_BackGround_1_time",
    "Unlock_1_Stage",
    "Collect_coin_from_Showtime_1_time",
    "Share_1_time",
    "Feed_Your_Monster_3_times",
    "Score_100_Points_In_Whack_a_Monster",
    "Play_Whack_a_Monster_1_time",
    "Buy_Pizza",
    "Buy_3_Hamburgers",
    "Play_Gym_1_time",
    "Play_Mini_Game_1_time",
    "Clean_Your_Monster",
    "Buy_3_Sausages",
    "Mix_15_Monsters",
    "Win_15_Battles",
    "Play_Smash_10_Times",
    "Unlock_10_New_Items",
    "Change_BackGround_5_Times",
    "Collect_coin_from_Showtime_5_times",
    "Unlock_All_Stages",
    "Feed_Your_Monster_10_times",
    "Buy_Sleep_Potion",
    "Drink_max_energy_1_time",
    "Buy_grimace_shake",
    "Play_Gym_10_times",
    "Completed_All_Tasks",
});
// Compares just the number of names with the last enumerator; two swapped names would still
// compile, so keep the order by hand.
static_assert(kNames.size() == static_cast<std::size_t>(DailyMissionTask::Completed_All_Tasks) + 1);

}  // namespace

std::string_view NameOf(DailyMissionTask task) { return kNames.at(static_cast<std::size_t>(task)); }

// The match is exact, including case: `Play_Smash_10_Times` is found, `Play_Smash_10_times` is
// not.
std::optional<DailyMissionTask> DailyMissionTaskOfName(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<DailyMissionTask>(found - kNames.begin());
}

}  // namespace wk
