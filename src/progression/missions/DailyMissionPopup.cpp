/*
 * Shows the day's missions as rows, reusing row objects through a pool. Showing loads the list,
 * binds the rows to missions, sorts them and starts a staggered pop-in. The same path serves a new
 * draw while the popup is open, and a claim only sorts again. The routine, the tweens and the sort
 * all work on the same rows, so a running pop-in is stopped before the rows are reordered.
 */
#include "progression/missions/DailyMissionPopup.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/ListExtension.h"
#include "foundation/widgets/CoinPayout.h"
#include "progression/missions/ElementDailyMission.h"

namespace wk {
namespace {

constexpr float kEntranceDelay = 0.25f;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kEntranceStagger = 0.02f;

// Tied to the row object and not to its mission, so a tween can be found again after the row is
// given other data.
std::string EntranceId(const ElementDailyMission& row) { return Format("MissionElement{0}", row.node().InstanceId()); }

}  // namespace

void DailyMissionPopup::Awake() {
    OnTap(closeButton, [this] { Hide(); });
}

void DailyMissionPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    InitData();
    ShowNewList();
}

void DailyMissionPopup::Hide() {
    UIBase::Hide();
    // Cleared before the icons are updated, because they read this flag.
    Prefs().SetInt(isShowNotiNewTaskStr, 0);
    UpdateStateNotiIcons();
}

void DailyMissionPopup::ShowNewList() {
    if (!isOpenning) return;
    UpdateData();
    HandleElementShowing(true);
}

void DailyMissionPopup::UpdateData() {
    completeAllTaskElement->node().SetActive(true);
    completeAllTaskElement->SetData(dailyMissionDatas.completeAllDailyTask);
    // Surplus rows are switched off and kept for GetElement, which builds a new one only when the
    // pool is empty.
    while (activeElements_.size() > dailyTaskConfigs.size()) {
        poolingElements_.push_back(ListExtension::RemoveBack(activeElements_));
        poolingElements_.back()->node().SetActive(false);
    }
    while (activeElements_.size() < dailyTaskConfigs.size()) {
        activeElements_.push_back(&GetElement());
        activeElements_.back()->node().SetActive(true);
    }
    for (std::size_t i = 0; i < dailyTaskConfigs.size(); ++i) activeElements_[i]->SetData(*dailyTaskConfigs[i]);
    scrollRect->SetOffset(0);
}

ElementDailyMission& DailyMissionPopup::GetElement() {
    if (poolingElements_.empty()) return Build(elementPrefab, *scrollRect->content);
    return *ListExtension::RemoveBack(poolingElements_);
}

void DailyMissionPopup::HandleElementShowing(bool isRunAnim) {
    if (showingMissionElementsCoroutine_.IsRunning()) {
        showingMissionElementsCoroutine_.Stop();
        StandRowsNotReached();
    }
    SortElements();
    if (!isRunAnim) return;
    showingMissionElementsCoroutine_ = StartRoutine(IEnumShowingMissionElements());
}

void DailyMissionPopup::StandRowsNotReached() {
    // A row whose pop-in had not begun would stay flat, and so out of sight and out of reach.
    for (ElementDailyMission* row : activeElements_) {
        if (!Tweens::IsTweening(EntranceId(*row))) row->node().scale = {1, 1};
    }
}

void DailyMissionPopup::SortElements() {
    std::ranges::stable_sort(activeElements_, {}, [](const ElementDailyMission* row) {
        // Unclaimed rows come first, as false sorts before true, and the fullest lead within each
        // group: unclaimed 1.0, unclaimed 0.3, claimed 1.0. Ties keep their present order.
        return std::pair(row->dailyMissionConfig->IsClaimed(), -row->dailyMissionConfig->PercentFillAmount());
    });
    // Moving each row to the end in turn leaves the siblings in the sorted order.
    for (ElementDailyMission* row : activeElements_) row->node().SetAsLastSibling();
}

Routine DailyMissionPopup::IEnumShowingMissionElements() {
    // A copy keeps the loop valid across its waits, whatever happens to activeElements_ meanwhile.
    const std::vector<ElementDailyMission*> rows = activeElements_;
    // All rows are flattened before the first one pops, so that later ones do not stand at full
    // size while they wait.
    for (ElementDailyMission* row : rows) {
        Tweens::Kill(EntranceId(*row));
        row->node().scale = {0, 1};
    }
    for (ElementDailyMission* row : rows) {
        Tweens::Scale(row->node(), 1, kEntranceSeconds)
            .SetDelay(kEntranceDelay)
            .SetEase(Ease::OutBack)
            .SetId(EntranceId(*row));
        // Row 5, counted from 0, is reached after about 0.1 s, begins to grow at 0.35 s and is
        // done at 0.65 s.
        co_await Seconds(kEntranceStagger);
    }
}

void DailyMissionPopup::AddCoinWithShowCoinTotal(int coinAdd) { PayWithCounter(*coinAnimator, coinAdd); }

}  // namespace wk
