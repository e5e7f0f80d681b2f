#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/DailyMissionTask.h"

namespace wk {

struct Picture;

/// One mission. Its progress lives in the preference store under its kind's name; writing it does not save the store.
struct DailyMissionConfig {
    /// The term of its title.
    std::string name;
    /// As analytics know it.
    std::string id;
    DailyMissionTask dailyMissionTask = DailyMissionTask::Mix_3_Monsters;
    int coinReward = 0;
    int countDoneTask = 1;
    const Picture* icon = nullptr;

    /// Not capped at the target.
    int CountTaskCurrent() const;
    void SetCountTaskCurrent(int count);
    bool IsClaimed() const;
    void SetClaimed(bool isClaimed);
    float PercentFillAmount() const;
    bool IsComplete() const { return CountTaskCurrent() >= countDoneTask; }
    bool CanCollect() const { return IsComplete() && !IsClaimed(); }
    bool IsAllTasks() const { return dailyMissionTask == DailyMissionTask::Completed_All_Tasks; }

    /// Derives the title's term and the target from the kind's name.
    void UpdateData();
    /// Takes the number as its id, and counts it on.
    void SetID(int& idNumber);
};

/// The three pools, each of which gives one mission a day, and the entry that counts the day's finished missions.
struct DailyMissionDatas {
    using Pool = std::vector<DailyMissionConfig>;

    DailyMissionConfig completeAllDailyTask;
    Pool mixMonsterDailyTask;
    Pool talkingMonsterDailyTask;
    Pool fixDailyTask;

    static DailyMissionDatas Load();

    /// In the order of the draw.
    std::array<Pool*, 3> Pools() { return {&mixMonsterDailyTask, &talkingMonsterDailyTask, &fixDailyTask}; }
    /// Null when no pool holds the kind.
    DailyMissionConfig* GetDailyMissionConfig(DailyMissionTask task);
};

}  // namespace wk
