/*
 * Builds the daily missions from their asset and keeps their progress in the preference store.
 * Each mission first takes its title and target from its kind's name, and the asset may then
 * override both. Count and claim are stored under keys made from that same name, so two entries of
 * one kind share their progress.
 */
#include "data/DailyMissionDatas.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Picture.h"
#include "engine/store/Assets.h"
#include "engine/store/Preferences.h"

namespace wk {
namespace {

constexpr char kCountKey[] = "{0}_Count";
constexpr char kClaimedKey[] = "{0}_Claimed";
constexpr int kAllTasksTarget = 6;
constexpr int kAllStagesTarget = 10;

// Takes the first number among the words of the name: `Win_3_Battles` gives 3, while `Buy_Pizza`
// has none and gives 1. The special cases come first because their names hold no usable number.
int TargetOf(DailyMissionTask task) {
    if (task == DailyMissionTask::Completed_All_Tasks) return kAllTasksTarget;
    if (task == DailyMissionTask::Unlock_All_Stages) return kAllStagesTarget;
    // The number in this name is a score, to be reached once.
    if (task == DailyMissionTask::Score_100_Points_In_Whack_a_Monster) return 1;
    for (const std::string& word : Split(NameOf(task), '_')) {
        if (const std::optional<int> number = ParseInt(word)) return std::max(*number, 1);
    }
    return 1;
}

/// An entry gives its term and its target only where they differ from what its kind's name says.
DailyMissionConfig ParseMission(const Json& json, int& idNumber) {
    const std::string& kind = json["dailyMissionTask"].String();
    const std::optional<DailyMissionTask> task = DailyMissionTaskOfName(kind);
    if (!task) throw JsonError("unknown mission " + kind);
    DailyMissionConfig mission;
    mission.dailyMissionTask = *task;
    // Must run before `name` and `countDoneTask` are read, since the values it derives serve as
    // the defaults there.
    mission.UpdateData();
    mission.SetID(idNumber);
    mission.name = json.Get("name", mission.name);
    mission.countDoneTask = json.Get("countDoneTask", mission.countDoneTask);
    mission.coinReward = json["coinReward"].Int();
    mission.icon = Pictures::Get(json["icon"].String());
    // A target of 0 would make the mission complete at once and have `PercentFillAmount` divide by
    // zero.
    if (mission.countDoneTask < 1) throw JsonError(kind + " has no target");
    return mission;
}

DailyMissionDatas ParseMissions(const Json& json) {
    // One counter runs through all pools: if the first holds four missions, they become Task_1 to
    // Task_4 and the second pool starts at Task_5. Inserting or moving an entry therefore shifts
    // the ids after it.
    int idNumber = 1;
    const auto parsePool = [&](std::string_view name) {
        DailyMissionDatas::Pool pool;
        for (const Json& entry : json[name].Items()) pool.push_back(ParseMission(entry, idNumber));
        return pool;
    };
    DailyMissionDatas datas;
    datas.mixMonsterDailyTask = parsePool("mixMonsterDailyTask");
    datas.talkingMonsterDailyTask = parsePool("talkingMonsterDailyTask");
    datas.fixDailyTask = parsePool("fixDailyTask");
    datas.completeAllDailyTask = ParseMission(json["completeAllDailyTask"], idNumber);
    return datas;
}

}  // namespace

int DailyMissionConfig::CountTaskCurrent() const { return Prefs().GetInt(Format(kCountKey, NameOf(dailyMissionTask))); }

void DailyMissionConfig::SetCountTaskCurrent(int count) {
    Prefs().SetInt(Format(kCountKey, NameOf(dailyMissionTask)), count);
}

bool DailyMissionConfig::IsClaimed() const {
    return Prefs().GetInt(Format(kClaimedKey, NameOf(dailyMissionTask))) == 1;
}

void DailyMissionConfig::SetClaimed(bool isClaimed) {
    Prefs().SetInt(Format(kClaimedKey, NameOf(dailyMissionTask)), isClaimed ? 1 : 0);
}

// Exceeds 1 once the count passes the target: 6 of 3 gives 2.
float DailyMissionConfig::PercentFillAmount() const {
    return static_cast<float>(CountTaskCurrent()) / static_cast<float>(countDoneTask);
}

void DailyMissionConfig::UpdateData() {
    countDoneTask = TargetOf(dailyMissionTask);
    // The all-tasks entry gets its target but no derived title; without a `name` in the asset it
    // stays empty.
    if (IsAllTasks()) return;
    name = NameOf(dailyMissionTask);
    std::ranges::replace(name, '_', ' ');
}

void DailyMissionConfig::SetID(int& idNumber) { id = Format("Task_{0}", idNumber++); }

DailyMissionDatas DailyMissionDatas::Load() { return Assets::Load("data/missions.json", ParseMissions); }

// The pointer leads into this object, so it must not outlive it or a change to the pool. If a kind
// occurs twice, the first in pool order is found.
DailyMissionConfig* DailyMissionDatas::GetDailyMissionConfig(DailyMissionTask task) {
    if (task == DailyMissionTask::Completed_All_Tasks) return &completeAllDailyTask;
    for (Pool* pool : Pools()) {
        const auto found = std::ranges::find(*pool, task, &DailyMissionConfig::dailyMissionTask);
        if (found != pool->end()) return &*found;
    }
    return nullptr;
}

}  // namespace wk
