#include <gtest/gtest.h>

#include "dressup/editor/GameplayUI.h"
#include "engine/ui/Button.h"
#include "support/PetApp.h"
#include "talking/minigame/ChooseMiniGameTalkingUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {
namespace {

// A second Show of a screen that is already up is refused, and so must be everything that goes with it.
struct ShowAgain : testing::Test, PetApp {};

TEST_F(ShowAgain, KeepsThePetInTheRoomThePlayerWentTo) {
    Visit(StatusTalking::Food);
    Screen().SelectStatus(StatusTalking::Toilet);
    Screen().Show();
    EXPECT_EQ(Pet().statusTalking, StatusTalking::Toilet);
}

TEST_F(ShowAgain, KeepsTheEditorAtItsStep) {
    Launch();
    GameplayUI& editor = *Game().gameplayUI;
    ASSERT_TRUE(editor.Opening());
    editor.NextSlotOfStep();
    const TypeOfBody step = editor.typeOfBody;
    ASSERT_NE(step, TypeOfBody::Head);
    editor.Show();
    EXPECT_EQ(editor.typeOfBody, step);
}

TEST_F(ShowAgain, LeavesTheMiniGameTilesWhereTheySlid) {
    Visit(StatusTalking::Game);
    ChooseMiniGameTalkingUI& chooser = *MiniGames().chooseMiniGameTalkingUI;
    chooser.Show();
    Pass(1);
    const Vec2 settled = chooser.hitMouseButton->node().WorldPosition();
    chooser.Show();
    EXPECT_EQ(chooser.hitMouseButton->node().WorldPosition(), settled);
}

}  // namespace
}  // namespace wk
