/*
 * Chooses the day's missions and keeps the choice in the preferences. At start and on regaining
 * focus the stored list is restored, and a new one is drawn if that fails; the refresh callback
 * always draws. A draw takes missions from the pools, clears their progress, stores their numbers
 * and restarts the refresh time. Afterwards the home icon is updated, and the rows too if the
 * popup is open.
 */
#include <algorithm>

#include "dressup/album/AlbumManager.h"
#include "dressup/home/HomeUI.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/ListExtension.h"
#include "progression/missions/DailyMissionPopup.h"
#include "progression/missions/RemainShowTime.h"

namespace wk {
namespace {

/// The kinds' numbers, joined by the separator.
constexpr char kListKey[] = "DailyMissionTaskGenOld";
constexpr char kSeparator = '_';

// Returns a pointer into the pool, so the pool must not be resized while the mission is in use.
// Trying a shuffled order gives a random mission among those that can still be done, or null if
// there are none.
DailyMissionConfig* DrawFrom(DailyMissionDatas::Pool& pool) {
    std::vector<DailyMissionConfig*> order;
    for (DailyMissionConfig& mission : pool) order.push_back(&mission);
    ListExtension::Shuffle(order);
    for (DailyMissionConfig* mission : order) {
        if (!DailyMissionPopup::CheckCanNextTask(*mission)) return mission;
    }
    return nullptr;
}

void Reset(DailyMissionConfig& mission) {
    mission.SetCountTaskCurrent(0);
    mission.SetClaimed(false);
}

}  // namespace

void DailyMissionPopup::InitFirst() {
    InitData();
    // Added before the update below, so the handler is in place should that call raise a refresh.
    remainShowTime->callbackRefresh.Add(this, &DailyMissionPopup::RefreshData);
    remainShowTime->UpdateRefreshMission();
}

bool DailyMissionPopup::InitData() {
    const bool isRestored = RestoreMissions();
    if (!isRestored) GenerateNewMissions();
    UpdateStateNotiIcons();
    return !isRestored;
}

bool DailyMissionPopup::RestoreMissions() {
    dailyTaskConfigs.clear();
    for (const std::string& piece : Split(Prefs().GetString(kListKey), kSeparator)) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece rejects the whole list. The entries gathered so far stay behind, and
        // GenerateNewMissions clears them.
        if (!number) return false;
        DailyMissionConfig* mission = dailyMissionDatas.GetDailyMissionConfig(static_cast<DailyMissionTask>(*number));
        if (!mission || mission->IsAllTasks()) return false;
        dailyTaskConfigs.push_back(mission);
    }
    if (dailyTaskConfigs.size() != dailyMissionDatas.Pools().size()) return false;
    // The overall count is derived from the missions themselves: three complete ones set it to 3,
    // whatever it was before.
    const auto completed = std::ranges::count_if(dailyTaskConfigs, &DailyMissionConfig::IsComplete);
    dailyMissionDatas.completeAllDailyTask.SetCountTaskCurrent(static_cast<int>(completed));
    return true;
}

void DailyMissionPopup::GenerateNewMissions() {
    // A reward popup opened before this draw compares the number to see that its day has ended.
    ++drawCount_;
    dailyTaskConfigs.clear();
    std::string list;
    for (DailyMissionDatas::Pool* pool : dailyMissionDatas.Pools()) {
        DailyMissionConfig* mission = DrawFrom(*pool);
        if (!mission) continue;
        // The same mission object may have been played on an earlier day, so its old count and
        // claim must go.
        Reset(*mission);
        dailyTaskConfigs.push_back(mission);
        if (!list.empty()) list += kSeparator;
        // The enum's numeric value is what gets saved, so renumbering the kinds would turn a
        // stored list into other missions. Kinds 4, 17 and 30 are saved as "4_17_30".
        list += std::to_string(static_cast<int>(mission->dailyMissionTask));
    }
    Reset(dailyMissionDatas.completeAllDailyTask);
    Prefs().SetInt(isShowNotiNewTaskStr, 1);
    Prefs().SetString(kListKey, list);
    remainShowTime->SetTimeRefresh();
}

bool DailyMissionPopup::CheckCanNextTask(const DailyMissionConfig& mission) {
    using enum DailyMissionTask;
    switch (mission.dailyMissionTask) {
        case Unlock_1_New_Items:
        case Unlock_3_New_Items:
        case Unlock_10_New_Items: return Game().ownership.slotDatasAllItemNotOwer.empty();
        case Unlock_1_Stage:
        // With no album manager the stage missions are ruled out too; testing that first avoids a
        // null dereference.
        case Unlock_All_Stages: return !Game().albumManager || Game().albumManager->IsUnlockAllStage();
        default: return false;
    }
}

void DailyMissionPopup::RefreshData() {
    GenerateNewMissions();
    UpdateStateNotiIcons();
    ShowNewList();
}

void DailyMissionPopup::OnApplicationFocusHandle(bool hasFocus) {
    // InitData answers true only after a new draw, so a mere return to the game leaves the rows as
    // they are.
    if (hasFocus && InitData()) ShowNewList();
}

void DailyMissionPopup::UpdateStateNotiIcons() {
    Game().homeUI->UpdateDailyMissionIcon(Flag(isShowNotiNewTaskStr) ||
                                          dailyMissionDatas.completeAllDailyTask.CanCollect() ||
                                          std::ranges::any_of(dailyTaskConfigs, &DailyMissionConfig::CanCollect));
}

}  // namespace wk
