/*
 * Shows one mission as a row and handles taps on it. An unfinished ordinary mission leads to the
 * place where it is played, a finished one pays its coins, and the overall mission opens the
 * reward popup. Each claim ends in MarkClaimed, which updates the row, the order of the list and
 * the home icon. Rows are reused, so work that finishes later must not assume that the row still
 * shows the same mission.
 */
#include "progression/missions/ElementDailyMission.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "progression/missions/DailyMissionPopup.h"
#include "progression/missions/DailyRewardPopup.h"
#include "progression/missions/MissionJump.h"

namespace wk {

void ElementDailyMission::Start() {
    OnTap(button, [this] { Tap(); });
}

void ElementDailyMission::SetData(DailyMissionConfig& mission) {
    // Kept as a pointer, so the mission must outlive its use by this row; later taps and claims
    // write to it.
    dailyMissionConfig = &mission;
    node().name = NameOf(mission.dailyMissionTask);
    if (coinRewardText) coinRewardText->SetText(std::to_string(mission.coinReward));
    nameText->SetText(Translate(mission.name));
    iconImage->picture = mission.icon;
    // Progress may exceed the goal: 7 of 5 is shown as "5/5".
    const int countProcessing = std::min(mission.CountTaskCurrent(), mission.countDoneTask);
    countProcessingText->SetText(Format("{0}/{1}", countProcessing, mission.countDoneTask));
    processingImage->fillAmount = std::min(mission.PercentFillAmount(), 1.0f);
    UpdateStateButton();
}

void ElementDailyMission::UpdateStateButton() {
    const DailyMissionConfig& mission = *dailyMissionConfig;
    const bool isDone = mission.IsComplete() && mission.IsClaimed();
    const bool canGo = !mission.IsComplete() && !mission.IsAllTasks();
    button->interactable = canGo || mission.CanCollect();
    goObject->SetActive(canGo);
    // Exactly one of the three objects is on. This one also covers an unfinished overall mission,
    // which has nowhere to go.
    collectObject->SetActive(!canGo && !isDone);
    claimedObject->SetActive(isDone);
    if (collectObjectSCG && collectObject->IsActive()) collectObjectSCG->SetState(mission.CanCollect(), 0);
    bgImage->picture = isDone ? bgClaimedSprite : bgNormalSprite;
}

void ElementDailyMission::Tap() {
    if (goObject->IsActive()) {
        // Captures the mission, not the row, which may be given another one before the callback
        // runs.
        AfterInterstitial([mission = dailyMissionConfig] {
            // The popup stays open if the jump did not take place.
            if (JumpWithTask(mission->dailyMissionTask)) Game().dailyMissionPopup->Hide();
            LogEvent(DataGame::fbTASK_x_GO, mission->id);
        });
    } else if (dailyMissionConfig->CanCollect()) {
        dailyMissionConfig->IsAllTasks() ? CollectDailyReward() : Collect();
    }
}

void ElementDailyMission::Collect() {
    {
        // The coins are stored with the claim; the counter only shows them.
        const Preferences::SaveTogether together(Prefs());
        Game().dailyMissionPopup->AddCoinWithShowCoinTotal(dailyMissionConfig->coinReward);
        MarkClaimed();
    }
    LogEvent(DataGame::fbTASK_x_REWARD, dailyMissionConfig->id);
}

void ElementDailyMission::CollectDailyReward() {
    // The draw number is taken at the tap. If it was 4 and a refresh makes it 5 before the popup
    // closes, the claim is skipped, since the overall mission now belongs to the new day.
    Game().dailyRewardPopup->ShowCallback([this, earnedInDraw = Game().dailyMissionPopup->DrawCount()] {
        // The day may have turned while the reward was on show.
        if (Game().dailyMissionPopup->DrawCount() == earnedInDraw) MarkClaimed();
        LogEvent(DataGame::fbSECRET_REWARD);
    });
}

void ElementDailyMission::MarkClaimed() {
    // Comes first because the button, the sort and the icon below all read the claim.
    dailyMissionConfig->SetClaimed(true);
    UpdateStateButton();
    // The claimed row sinks below the unclaimed ones without a new pop-in.
    Game().dailyMissionPopup->HandleElementShowing(false);
    Game().dailyMissionPopup->UpdateStateNotiIcons();
}

// The progress bar gives way to the button once all missions are complete. After the claim the
// button stays visible but cannot be tapped. The go object is always off, so Tap goes on to the
// reward branch.
void CompleteElementDailyMission::UpdateStateButton() {
    const DailyMissionConfig& mission = *dailyMissionConfig;
    processingImage->node().Parent()->SetActive(!mission.IsComplete());
    button->node().SetActive(mission.IsComplete());
    button->interactable = mission.CanCollect();
    goObject->SetActive(false);
    collectObject->SetActive(mission.CanCollect());
    claimedObject->SetActive(mission.IsClaimed());
    if (collectObjectSCG && mission.CanCollect()) collectObjectSCG->SetState(true, 0);
}

}  // namespace wk
