/*
 * Turns events in the game into mission progress. Each public report names the kinds its event
 * counts towards and passes them through Report to AddCountToTaskMission, which drops those not on
 * today's list. A mission that becomes complete reports once to the overall mission along the same
 * path, and the home icon is then updated.
 */
#include <algorithm>

#include "foundation/Shortcuts.h"
#include "foundation/util/SaturatedSum.h"
#include "progression/missions/DailyMissionPopup.h"

namespace wk {

using enum DailyMissionTask;

void DailyMissionPopup::AddCountToTaskMission(DailyMissionTask dailyMissionTask, int count) {
    DailyMissionConfig* mission = dailyMissionDatas.GetDailyMissionConfig(dailyMissionTask);
    // The overall mission is never among dailyTaskConfigs, so it is exempt from the test for
    // today's list.
    if (!mission || (!mission->IsAllTasks() && std::ranges::count(dailyTaskConfigs, mission) == 0)) return;
    // Taken before the count changes, so completion is acted on once. With a goal of 5, a report
    // of 3 at count 4 gives 7 and fires; the next report finds it complete and only adds.
    const bool wasComplete = mission->IsComplete();
    // The count runs on past the goal, so the sum must not overflow; the row caps the number it
    // shows.
    mission->SetCountTaskCurrent(SaturatedSum(mission->CountTaskCurrent(), count));
    if (!wasComplete && mission->IsComplete()) {
        // Re-enters this method for the overall mission. IsAllTasks is true there, so the nesting
        // ends after one level.
        if (!mission->IsAllTasks()) AddCompleteAllTask(1);
        LogEvent(DataGame::fbTASK_x_DONE, mission->id);
    }
    UpdateStateNotiIcons();
}

// The same count goes to each kind, not a share of it.
void DailyMissionPopup::Report(std::initializer_list<DailyMissionTask> tasks, int count) {
    for (const DailyMissionTask task : tasks) AddCountToTaskMission(task, count);
}

// If only Mix_5_Monsters was drawn today, a report of 2 raises it by 2 and leaves the other two
// untouched. The reports below work alike, so a new kind must be added to its event's list to make
// progress.
void DailyMissionPopup::AddMixMonster(int count) { Report({Mix_3_Monsters, Mix_5_Monsters, Mix_15_Monsters}, count); }

void DailyMissionPopup::AddWinBattle(int count) { Report({Win_1_Battles, Win_3_Battles, Win_15_Battles}, count); }

void DailyMissionPopup::AddUnlockNewItem(int count) {
    Report({Unlock_1_New_Items, Unlock_3_New_Items, Unlock_10_New_Items}, count);
}

void DailyMissionPopup::AddPlaySmash(int count) {
    Report({Play_Smash_1_time, Play_Smash_3_times, Play_Smash_10_Times}, count);
}

void DailyMissionPopup::AddChangeBG(int count) { Report({Change_BackGround_1_time, Change_BackGround_5_Times}, count); }

void DailyMissionPopup::AddUnlockStage(int count) { Report({Unlock_1_Stage, Unlock_All_Stages}, count); }

void DailyMissionPopup::AddCollectCoinFromShowtime(int count) {
    Report({Collect_coin_from_Showtime_1_time, Collect_coin_from_Showtime_5_times}, count);
}

void DailyMissionPopup::AddShare(int count) { Report({Share_1_time}, count); }

void DailyMissionPopup::AddFeedYourMonster(int count) {
    Report({Feed_Your_Monster_3_times, Feed_Your_Monster_10_times}, count);
}

void DailyMissionPopup::AddScorePointsInWhackAMonster(int count) {
    Report({Score_100_Points_In_Whack_a_Monster}, count);
}

void DailyMissionPopup::AddPlayWhackAMonster(int count) { Report({Play_Whack_a_Monster_1_time}, count); }

void DailyMissionPopup::AddBuyPizza(int count) { Report({Buy_Pizza}, count); }

void DailyMissionPopup::AddBuyHamburgers(int count) { Report({Buy_3_Hamburgers}, count); }

void DailyMissionPopup::AddPlayGym(int count) { Report({Play_Gym_1_time, Play_Gym_10_times}, count); }

void DailyMissionPopup::AddPlayMiniGame(int count) { Report({Play_Mini_Game_1_time}, count); }

void DailyMissionPopup::AddCleanYourMonster(int count) { Report({Clean_Your_Monster}, count); }

void DailyMissionPopup::AddBuySausages(int count) { Report({Buy_3_Sausages}, count); }

void DailyMissionPopup::AddBuySleepPotion(int count) { Report({Buy_Sleep_Potion}, count); }

void DailyMissionPopup::AddDrinkMaxEnergy(int count) { Report({Drink_max_energy_1_time}, count); }

void DailyMissionPopup::AddBuyGrimaceShake(int count) { Report({Buy_grimace_shake}, count); }

// Sent by AddCountToTaskMission when an ordinary mission first becomes complete; a further call
// from elsewhere would count a mission that was not done.
void DailyMissionPopup::AddCompleteAllTask(int count) { Report({Completed_All_Tasks}, count); }

}  // namespace wk
