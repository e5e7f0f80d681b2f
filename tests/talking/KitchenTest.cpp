/*
 * Checks the kitchen's food list: how it is read from its save file, how the monster entry follows
 * the queue in `Pantry`, and how the kitchen tutorial starts and stops with the room. Save files
 * are planted before the launch, and the rooms are then switched through the talking screen,
 * because entering the kitchen is what refreshes the list and starts the tutorial.
 */
#include <gtest/gtest.h>

#include "engine/core/Base64.h"
#include "foundation/tutorial/TutorialManager.h"
#include "support/PetApp.h"
#include "talking/food/KitchenRoomUI.h"
#include "talking/food/Pantry.h"

namespace wk {
namespace {

struct KitchenTest : testing::Test, PetApp {
    static KitchenRoomUI& Kitchen() { return *Screen().kitchenRoomUI; }
    static FoodTalkingOwersData& Owned() { return Pet().foodTalkingOwersData; }
    // Writes the list as name and count in its own order. Each entry ends in a space, so the
    // expected strings do too.
    static std::string Listing() {
        std::string listing;
        for (const FoodTalkingOwer& entry : Owned().foodTalkingOwers)
            listing += Format("{0}:{1} ", entry.foodTalkingInfor.name, entry.count);
        return listing;
    }
};

TEST_F(KitchenTest, TheFileIsReadByNamesAndUnknownFoodIsSkipped) {
    // "pizza" differs from the known name in case and is dropped with its count of 2, while
    // "Pizza" keeps its 3. The relaunch shows that the list also survives being read by a second
    // run.
    files.contents[DataGame::pathFoodTalkingDataSave] = Base64::Encode(R"({"foodTalkingOwers": [
        {"foodTalkingInfor": {"name": "100", "foodTalkingType": 5}, "count": 1},
        {"foodTalkingInfor": {"name": "pizza"}, "count": 2},
        {"foodTalkingInfor": {"name": "Pizza", "foodTalkingType": 2, "iconSprite": {"instanceID": 4}}, "count": 3}]})");
    Launch();
    Relaunch();
    EXPECT_EQ(Listing(), "100:1 Pizza:3 ");
    EXPECT_TRUE(Owned().Find(FoodTalkingType::Gold100));
    EXPECT_TRUE(Owned().Find(FoodTalkingType::Pizza)->foodTalkingInfor.iconSprite);
}

TEST_F(KitchenTest, AnUnreadableFileIsSetAside) {
    files.contents[DataGame::pathFoodTalkingDataSave] = "not base64!";
    Launch();
    // Losing focus comes after the launch, so the old content must still be there under the new
    // name once the app has gone to the background.
    app->SetFocus(false);
    EXPECT_EQ(files.contents["FoodTalkingData.data.damaged"], "not base64!");
}

TEST_F(KitchenTest, TheMonsterEntryFollowsTheQueue) {
    Visit(StatusTalking::Toilet);
    Pantry::MonsterQueue().push_back(std::make_shared<MonsterData>());
    Screen().SelectStatus(StatusTalking::Food);
    EXPECT_EQ(Listing(), "Grimace:0 Monster:1 Fries:3 Pizza:1 ");
    // Index 3 is Pizza, the last entry. When the monster entry goes, the selection becomes 2,
    // which is Pizza again.
    EXPECT_EQ(Kitchen().indexFoodOwer, 3);

    // The two save files out of step.
    Owned().Find(FoodTalkingType::NewMonster)->count = 3;
    Kitchen().ReduceFood(*Owned().Find(FoodTalkingType::NewMonster));
    // The count says 3 but the queue holds one monster, so this second call meets an empty queue
    // and must cope with it.
    Kitchen().ReduceFood(*Owned().Find(FoodTalkingType::NewMonster));
    EXPECT_TRUE(Pantry::MonsterQueue().empty());
    Screen().SelectStatus(StatusTalking::Game);
    Screen().SelectStatus(StatusTalking::Food);
    EXPECT_EQ(Listing(), "Grimace:0 Fries:3 Pizza:1 ");
    EXPECT_EQ(Kitchen().indexFoodOwer, 2);
}

TEST_F(KitchenTest, LeavingCancelsTheTutorialAtAnyStep) {
    Visit(StatusTalking::Game);
    // The two stays leave the kitchen at different moments of the tutorial. Either the input
    // blocker or the tutorial may be up at that time, and both must be gone after leaving.
    for (const float stay : {0.3f, 1.0f}) {
        Screen().SelectStatus(StatusTalking::Food);
        Pass(stay);
        EXPECT_TRUE(IsBlocked() || Game().tutorialManager->isShowing);
        Screen().SelectStatus(StatusTalking::Game);
        Pass(1);
        EXPECT_FALSE(IsBlocked() || Game().tutorialManager->isShowing);
    }
}

TEST_F(KitchenTest, AResumedTutorialAsksOnlyForFoodThatIsThere) {
    // With the first step marked complete, the tutorial resumes at the second, which the previous
    // button leads to.
    SetFlag(DataGame::isCompleteTutorialChangeFood1TalkingMonster);
    Visit(StatusTalking::Food);
    Kitchen().prevButton->onClick();
    EXPECT_TRUE(Game().tutorialManager->isShowing);
    EXPECT_GT(Owned().foodTalkingOwers[Kitchen().indexFoodOwer].count, 0);

    Screen().SelectStatus(StatusTalking::Game);
    // The list is emptied and the second step reopened while another room is shown, so that coming
    // back starts the tutorial with no food to ask for.
    Owned().foodTalkingOwers.clear();
    SetFlag(DataGame::isCompleteTutorialChangeFood2TalkingMonster, false);
    Screen().SelectStatus(StatusTalking::Food);
    Kitchen().prevButton->onClick();
    EXPECT_FALSE(Game().tutorialManager->isShowing);
}

}  // namespace
}  // namespace wk
