/*
 * Plays the dress-up game from the editor through to the completion and share screens by calling
 * button handlers and letting simulated time pass. LaunchToEyes picks the first head and moves on
 * to the eyes, and Finish picks the first part on each remaining step and completes the monster.
 * The accessors look the screens up through Game() on every call, so they need a launched game.
 */
#include <gtest/gtest.h>

#include "dressup/complete/CompleteUI.h"
#include "dressup/editor/GameplayController.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/editor/ItemOfSlot.h"
#include "dressup/monster/CharacterManager.h"
#include "dressup/monster/PartSprite.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "progression/share/ShareRecordUI.h"
#include "support/GameApp.h"

namespace wk {
namespace {

using enum TypeOfBody;

struct DressUpTest : testing::Test, GameApp {
    static GameplayUI& Editor() { return *Game().gameplayUI; }
    static CompleteUI& Completion() { return *Game().completeUI; }
    static CharacterManager& View() { return *Game().characterManager; }

    DressUpTest() { Prefs().SetInt(DataGame::isCompleteShowButtonTutorialAlbumInComplete, 1); }

    // The id is looked up among the parts of the current step, so the same number means another
    // part once the editor has moved on.
    static void Pick(int id) { Editor().GetItemOfSlot(id, Editor().typeOfBody)->button->onClick(); }
    void Tap(Button* button, float seconds = 1) {
        button->onClick();
        RunFor(seconds);
    }
    void LaunchToEyes() {
        Launch();
        Pick(1);
        Tap(Editor().nextButton);
    }
    /// Makes a monster of the first parts, from the step that the editor is on.
    void Finish() {
        // The pick comes before the test of the step, so the body gets its part as well before the
        // loop ends.
        for (Pick(1); Editor().typeOfBody != Body; Pick(1)) Tap(Editor().nextButton);
        Tap(Editor().completeButton, 9);
    }
};

TEST_F(DressUpTest, ARepeatedPickMirrorsAndAnotherFacesRight) {
    LaunchToEyes();
    // Part 2 is left mirrored, yet the return to part 1 faces right, so a turn is not carried over
    // to another part.
    for (const auto& [id, facing] : {std::pair{1, 1}, {1, -1}, {1, 1}, {2, 1}, {2, -1}, {1, 1}}) {
        Pick(id);
        EXPECT_EQ(View().eyeSR->Mirror().scale.x, facing);
    }
}

TEST_F(DressUpTest, PlacementSurvivesOtherStepsAndIsWrittenToTheMonster) {
    LaunchToEyes();
    Editor().sizeObjectDragSlider->SetValue(0.2f);
    Pick(2);
    // The second pick mirrors the part, which must show as isDirectRight being false in the
    // finished monster.
    Pick(2);
    RunFor(0.3f);
    Editor().tangET->onDown({});
    RunFor(0.5f);
    Editor().tangET->onUp({});
    Input::Press(0, {0.5f, 0.3f});
    Frames(2);
    Input::Move(0, {0.95f, 0.3f});
    Frames(2);
    Input::Release(0);
    Frames(2);
    // Held at the edge of the editor's range, which lies about the place where the part was picked.
    EXPECT_NEAR(View().eyeSR->node().WorldPosition().x, Game().gameplayController->sizeRangeCanDrag.x, 0.01f);

    Tap(Editor().prevButton);
    Tap(Editor().nextButton);
    EXPECT_TRUE(Editor().GetItemOfSlot(2, Eye)->focusObject->IsShown());
    // Finish begins with a pick on the current step, so the editor has to leave the eyes first or
    // part 1 would replace part 2.
    Tap(Editor().nextButton);
    Finish();
    const BodyPart& eyes = View().monsterData->eyeBP;
    EXPECT_EQ(eyes.idTypeOfBody, 2);
    EXPECT_NEAR(eyes.scale, 1.6f, 0.001f);
    EXPECT_FALSE(eyes.isDirectRight);
    EXPECT_NE(eyes.posSet.x, 0);
}

TEST_F(DressUpTest, EyesBlinkExceptOnTheirOwnStepAndWhenDrawnShut) {
    const auto blinks = [this] {
        // A blink is taken to be any moment in 200 frames when the eyes are squeezed below half
        // their height.
        float narrowest = 1;
        for (int frame = 0; frame < 200; ++frame, Frames())
            narrowest = std::min(narrowest, View().eyeSR->node().scale.y);
        return narrowest < 0.5f;
    };
    LaunchToEyes();
    Pick(1);
    EXPECT_FALSE(blinks());
    Tap(Editor().nextButton);
    EXPECT_TRUE(blinks());
    Tap(Editor().prevButton);
    // The step that showed a blink with part 1 must show none with this part, whose eyes are drawn
    // shut.
    Pick(5);
    Tap(Editor().nextButton);
    EXPECT_FALSE(blinks());
}

TEST_F(DressUpTest, TwoQuickPurchasesCannotOverdraw) {
    Prefs().SetInt(DataGame::coinTotal, 60);
    Launch();
    Pick(9);
    // No frame runs between the two picks. The first spends all 60 coins, and the second has to
    // find them gone already.
    Pick(7);
    RunFor(1);
    EXPECT_EQ(Game().coinTotal, 0);
    EXPECT_FALSE(Prefs().HasKey("HEAD_7"));
}

TEST_F(DressUpTest, ACompletionPaysOnceWithItsPlusCoinTaps) {
    Launch();
    Finish();
    const int rolled = View().monsterData->scoreMonster;
    EXPECT_TRUE(rolled >= 30 && rolled <= 50) << rolled;
    for (int tap = 0; tap < 5; ++tap) Tap(Completion().upCoinButton, 0.1f);
    // The tapped coins go into the payment and not into the monster's score.
    EXPECT_EQ(View().monsterData->scoreMonster, rolled);

    // Three buttons that lead away from the screen are pressed in turn, and together they may pay
    // once. With a roll of 40 the total is 50 + 40 + 5 = 95.
    Tap(Completion().replayButton, 0.1f);
    Tap(Completion().smashShowButton, 1.1f);
    Tap(Completion().homeButton, 3);
    EXPECT_EQ(Game().coinTotal, 50 + rolled + 5);
    EXPECT_EQ(Game().phaseGame, PhaseGame::Edit);
}

TEST_F(DressUpTest, TheSliderResizesNothingBeforeAFeatureIsPicked) {
    LaunchToEyes();
    Editor().sizeObjectDragSlider->SetValue(0.8f);
    // The head was picked one step earlier and the eyes have no part yet, so the slider must not
    // fall back on the face.
    EXPECT_EQ(View().faceSR->node().scale.x, 1);
    EXPECT_EQ(View().eyeSR->node().scale.x, 1);
}

TEST_F(DressUpTest, TheVideoAlwaysChangesTheBackgroundShown) {
    // The completion screen has to cope with a stored index far out of range and with a timing
    // text that cannot be parsed.
    Prefs().SetInt(DataGame::indexBGComplete, 99);
    services.remote.values.Set("TimeShowComplete", "broken");
    Launch();
    Finish();
    for (int drawn = 0; drawn < std::ssize(Completion().bgObjects); ++drawn) {
        const std::string before = Completion().bgCurrentObject->name;
        // This moves the index without touching the background on screen, so from the second round
        // on the two can disagree. The next background has to differ from the one shown, whatever
        // the index says.
        Completion().indexBG = (Completion().indexBG + drawn) % static_cast<int>(Completion().bgObjects.size());
        Tap(Completion().otherStagesButton, 2);
        EXPECT_NE(Completion().bgCurrentObject->name, before);
        EXPECT_TRUE(Completion().bgCurrentObject->IsShown());
    }
}

TEST_F(DressUpTest, AShareWithoutAPictureEndsUnpaidAndARefusedShowDoesNotPause) {
    Launch();
    Finish();
    ShareRecordUI& share = *Game().shareRecordUI;
    Tap(Completion().shareButton);
    // With writes failing, the picture cannot be saved, so the share has to end with a notice and
    // a way back.
    files.failsWrites = true;
    Tap(share.shareButton);
    EXPECT_FALSE(share.isShared);
    EXPECT_TRUE(Game().notificationPopup->Opening());
    EXPECT_TRUE(share.backButton->node().IsShown());

    // After 0.05 seconds the popup is still closing, so the Show that follows is refused and must
    // not leave the time scale at its paused value.
    Tap(share.backButton, 0.05f);
    share.Show();
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace wk
