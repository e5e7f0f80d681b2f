/*
 * Covers the daily missions, the daily reward and the gift box by pressing the game's own buttons
 * and letting time run. The fixture stores its preferences in the constructor, ahead of the Launch
 * that each test makes, and reaches the popups through Game(), which therefore works only after
 * that launch. Several tests act at an awkward moment, such as a claim during an animation or
 * after the list has expired, so the order of clicks and waits is the point of them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "progression/gift/GiftManager.h"
#include "progression/gift/GiftPopup.h"
#include "progression/missions/DailyMissionPopup.h"
#include "progression/missions/DailyRewardPopup.h"
#include "progression/missions/ElementDailyMission.h"
#include "progression/missions/MissionJump.h"
#include "progression/missions/RemainShowTime.h"
#include "support/GameApp.h"
#include "talking/minigame/ChooseMiniGameTalkingUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {
namespace {

struct MissionsTest : testing::Test, GameApp {
    MissionsTest() {
        Prefs().SetInt(DataGame::turnPlay, 3);
        Prefs().SetInt(DataGame::isClickButtonBattleMixInHomeTutorial, 2);
    }

    static DailyMissionPopup& Missions() { return *Game().dailyMissionPopup; }
    // Moves the stored reset stamp a day into the past, so the list is due for renewal when the
    // game next looks. Time must run afterwards for that to happen.
    static void AgeTheList() {
        GetSetTimeSave::SetTime(Missions().remainShowTime->dateValueResetStr, DateTime::Now() - std::chrono::days(1));
    }
};

TEST_F(MissionsTest, EachKindStandsInOnePoolAndEachPoolHasOneThatIsNeverSkipped) {
    Launch();
    // With everything unlocked, the most missions can be skipped, which makes the check on each
    // pool as strict as possible.
    Game().UnlockAllItemsMix();
    std::set<DailyMissionTask> kinds;
    for (const auto* pool : Missions().dailyMissionDatas.Pools()) {
        for (const DailyMissionConfig& mission : *pool) {
            EXPECT_TRUE(kinds.insert(mission.dailyMissionTask).second) << mission.name;
            EXPECT_NO_THROW(Translate(mission.name));
        }
        // Fails for an empty pool too, because all_of is true when there are no elements.
        EXPECT_FALSE(std::ranges::all_of(*pool, DailyMissionPopup::CheckCanNextTask));
    }
    // Uses the enumerator's number as the count of kinds, so a kind numbered below it must stand
    // in a pool.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(DailyMissionTask::Completed_All_Tasks));
}

TEST_F(MissionsTest, ARefreshDrawsOneListAndALateClaimLeavesItUnclaimed) {
    Launch();
    EXPECT_EQ(Missions().DrawCount(), 1);
    // Adds each mission's full required count in one go, which makes the reward for completing all
    // of them claimable.
    for (DailyMissionConfig* mission : Missions().dailyTaskConfigs) {
        Missions().AddCountToTaskMission(mission->dailyMissionTask, mission->countDoneTask);
    }
    Missions().Show();
    RunFor(1);
    Missions().completeAllTaskElement->button->onClick();
    ASSERT_TRUE(Game().dailyRewardPopup->Opening());

    // The reward popup was opened for the old list. The list is renewed while it stays open, so
    // the claim that follows comes late and must not mark the new list as claimed.
    AgeTheList();
    RunFor(3);
    Game().dailyRewardPopup->claimdButton->onClick();
    EXPECT_EQ(Missions().DrawCount(), 2);
    EXPECT_FALSE(Missions().dailyMissionDatas.completeAllDailyTask.IsClaimed());
}

TEST_F(MissionsTest, TheDailyRewardIsGrantedOnceAndNeverAPartAlreadyOwned) {
    Launch();
    DailyRewardPopup& popup = *Game().dailyRewardPopup;
    // A reference, so its size after the claim shows what was taken out, while the coins and the
    // part count are copies from before.
    const auto& notOwned = Game().ownership.slotDatasAllItemNotOwer;
    std::set<TypeRewardDaily> seen;
    for (int day = 0; day < 15; ++day) {
        const int coins = Game().coinTotal;
        const auto parts = std::ssize(notOwned);
        popup.Show();
        popup.claimdButton->onClick();
        // The second click must grant nothing: a coin day still adds 500, not 1000, and a part day
        // takes 3 parts from the list, not 6.
        popup.claimdButton->onClick();
        RunFor(1);
        seen.insert(popup.typeRewardDaily);
        EXPECT_EQ(Game().coinTotal - coins, popup.typeRewardDaily == TypeRewardDaily::Coin ? 500 : 0);
        EXPECT_EQ(parts - std::ssize(notOwned), popup.typeRewardDaily == TypeRewardDaily::PartBody ? 3 : 0);
        EXPECT_TRUE(std::ranges::none_of(notOwned, IsOwned));
    }
    // Fifteen rounds must between them have brought all three types, so no branch of the checks
    // above goes untested.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MissionsTest, AClaimDuringTheEntranceStopsItAndLeavesNoRowFlat) {
    Launch();
    Missions().Show();
    std::vector<const Node*> rows;
    for (const ElementDailyMission* row : Missions().node().GetAllInChildren<ElementDailyMission>()) {
        // The row for completing all tasks is left out, so that just the three drawn missions are
        // counted.
        if (row->node().IsActive() && row != Missions().completeAllTaskElement) rows.push_back(&row->node());
    }
    ASSERT_EQ(rows.size(), 3u);
    const auto flat = [&rows] {
        return std::ranges::count_if(rows, [](const Node* row) { return row->scale.x == 0; });
    };

    // Only the first row has begun to pop in when the claim re-sorts them.
    Missions().HandleElementShowing(false);
    // One of the three rows is at zero scale right after the call, and a second later none may be.
    // A row whose entrance was stopped and not restored would still be counted then.
    EXPECT_EQ(flat(), 1);
    RunFor(1);
    EXPECT_EQ(flat(), 0);
}

TEST_F(MissionsTest, AJumpToTheLockedPetOpensNothing) {
    Launch();
    EXPECT_FALSE(JumpWithTask(DailyMissionTask::Play_Mini_Game_1_time));
    EXPECT_FALSE(MiniGames().chooseMiniGameTalkingUI->Opening());
}

TEST_F(MissionsTest, AFailedVideoLeavesTheGiftOnOffer) {
    // Must come before Launch, which hands `services` to the local kits; the fixture's default is
    // a video that is watched.
    services.ads.rewarded = ServicesConfig::Ads::Rewarded::None;
    Launch();
    GiftManager& gift = *Game().giftManager;
    // Waits in steps of a second, up to 100, for the gift box to come up by itself.
    for (int second = 0; second < 100 && !gift.giftBoxButton->node().IsShown(); ++second) RunFor(1);
    gift.giftBoxButton->onClick();
    RunFor(1);
    gift.giftPopup->getAdsRewardButton->onClick();
    RunFor(15);
    EXPECT_TRUE(Game().notificationPopup->Opening());
    EXPECT_TRUE(gift.giftPopup->Opening());
}

}  // namespace
}  // namespace wk
