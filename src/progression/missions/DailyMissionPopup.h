#pragma once

#include <initializer_list>
#include <vector>

#include "data/DailyMissionDatas.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class ElementDailyMission;
class RemainShowTime;
class ScrollView;

/// Today's missions: it draws them, takes every mode's reports, open or not, and shows the rows.
class DailyMissionPopup : public UIBase {
public:
    /// 1 from a draw until the popup is next closed.
    static constexpr char isShowNotiNewTaskStr[] = "isShowNotiNewTaskStr";

    DailyMissionDatas dailyMissionDatas;
    Prefab<ElementDailyMission> elementPrefab;
    Button* closeButton = nullptr;
    ScrollView* scrollRect = nullptr;
    ElementDailyMission* completeAllTaskElement = nullptr;
    /// Slides the coin counter "OutToIn" and "InToOut".
    Animator* coinAnimator = nullptr;
    RemainShowTime* remainShowTime = nullptr;
    /// Today's entries of the pools, in the order of the draw.
    std::vector<DailyMissionConfig*> dailyTaskConfigs;

    // The day's list.
    void InitFirst();
    /// Restores the stored list, or else draws one and answers true.
    bool InitData();
    void GenerateNewMissions();
    /// The player can no longer do it, so the draw skips it.
    static bool CheckCanNextTask(const DailyMissionConfig& mission);
    void RefreshData();
    void OnApplicationFocusHandle(bool hasFocus);
    void UpdateStateNotiIcons();
    /// Changes with every draw, so that a late claim can tell that its day is over.
    int DrawCount() const { return drawCount_; }

    // Reports. One counts only for a mission of today.
    void AddCountToTaskMission(DailyMissionTask dailyMissionTask, int count);
    void AddMixMonster(int count);
    void AddWinBattle(int count);
    void AddUnlockNewItem(int count);
    void AddPlaySmash(int count);
    void AddChangeBG(int count);
    void AddUnlockStage(int count);
    void AddCollectCoinFromShowtime(int count);
    void AddShare(int count);
    void AddFeedYourMonster(int count);
    void AddScorePointsInWhackAMonster(int count);
    void AddPlayWhackAMonster(int count);
    void AddBuyPizza(int count);
    void AddBuyHamburgers(int count);
    void AddPlayGym(int count);
    void AddPlayMiniGame(int count);
    void AddCleanYourMonster(int count);
    void AddBuySausages(int count);
    void AddBuySleepPotion(int count);
    void AddDrinkMaxEnergy(int count);
    void AddBuyGrimaceShake(int count);
    void AddCompleteAllTask(int count);

    // The screen.
    void Show() override;
    void Hide() override;
    void UpdateData();
    /// Stops a running pop-in, sorts the rows and, if asked, lets them pop in anew.
    void HandleElementShowing(bool isRunAnim);
    /// Stores the coins at once; the popup's counter slides in and counts them.
    void AddCoinWithShowCoinTotal(int coinAdd);

protected:
    void Awake() override;

private:
    bool RestoreMissions();
    void Report(std::initializer_list<DailyMissionTask> tasks, int count);

    void ShowNewList();
    ElementDailyMission& GetElement();
    void SortElements();
    Routine IEnumShowingMissionElements();
    void StandRowsNotReached();

    int drawCount_ = 0;
    /// In display order.
    std::vector<ElementDailyMission*> activeElements_;
    std::vector<ElementDailyMission*> poolingElements_;
    RoutineHandle showingMissionElementsCoroutine_;
};

}  // namespace wk
