/*
 * Runs the launched game and checks the rules its shared services keep when requests overlap.
 * Coins, popups, the black fade and the tutorial hand each exist once, so the tests ask for
 * something new while the last request is still counting, closing or fading. They then check that
 * each callback has run as often as it should and in the right order. Several of them pause the
 * game first, because fades and the hand go by real time.
 */
#include <gtest/gtest.h>
#include <limits>

#include "engine/gfx/DrawList.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/popups/QuestNotificationPopup.h"
#include "foundation/popups/RewardedPopup.h"
#include "foundation/screen/FadeBlackUI.h"
#include "foundation/tutorial/TutorialManager.h"
#include "support/GameApp.h"

namespace wk {

namespace {

struct RunningGame : testing::Test, GameApp {
    RunningGame() { Launch(); }

    static int SoundsOf(const AudioClip& clip) {
        const auto players = Audio().node().GetAllInChildren<AudioPlayer>();
        return static_cast<int>(std::ranges::count_if(players, [&](auto* player) { return player->IsBusyWith(clip); }));
    }
};

TEST_F(RunningGame, CoinsAreStoredAtOnceAndCountedInOrder) {
    // A float would round 100,000,001 to 100,000,000, so the total has to be kept as a whole
    // number throughout.
    Game().SetValueCoin(100'000'001);
    Game().AddValueCoin(50, 1, false, [] { Game().AddValueCoin(3); });
    RunFor(0.5f);
    EXPECT_EQ(Game().coinTotal, 100'000'051);
    // A new count finishes the one still running, whose callback adds 3. In the last digits that
    // is 51 + 20 + 3 = 74, so 74 can be spent and 75 cannot.
    Game().AddValueCoin(20);
    EXPECT_TRUE(Game().CheckCanReduceCoin(100'000'074));
    EXPECT_FALSE(Game().CheckCanReduceCoin(100'000'075));

    // Killed while the count runs.
    Game().AddValueCoin(std::numeric_limits<int>::max());
    Restart();
    Launch();
    EXPECT_EQ(Game().coinTotal, std::numeric_limits<int>::max());
}

TEST_F(RunningGame, TheCoinSoundDoesNotPileUpNorStaySilentAfterAStop) {
    for (int gain = 0; gain < 3; ++gain) Game().AddValueCoin(1, 0.2f, true);
    EXPECT_EQ(SoundsOf(Clips().getCoinAudioClip), 1);
    Audio().Stop(TypeAudio::Sound);
    // The tap can take over the player the coin sound had, so a busy player alone does not mean
    // that the coin is sounding.
    PlayTap();
    Game().AddValueCoin(1, 0.2f, true);
    EXPECT_EQ(SoundsOf(Clips().getCoinAudioClip), 1);
}

TEST_F(RunningGame, EveryRewardIsPaidOnceThoughTheyShareThePopup) {
    RewardCoins(1);
    RunFor(1);
    RewardCoins(10);
    Game().rewardedPopup->getButton->onClick();
    RewardCoins(100);
    RunFor(1);
    // The three rewards make 111 on top of the 50 the game began with. The second came while the
    // popup was open, the third while it was closing after the click.
    EXPECT_EQ(Game().coinTotal, 161);

    RewardCoins(1000);
    Game().rewardedPopup->getButton->onClick();
    RunFor(1);
    EXPECT_EQ(Game().coinTotal, 1161);
}

TEST_F(RunningGame, AQuestionForgetsItsLastAnswer) {
    QuestNotificationPopup& question = *Game().questNotificationPopup;
    std::vector<bool> answers;
    for (Button* button : {question.okButton, question.closeButton}) {
        question.ShowWithCallback([&](bool isOk) { answers.push_back(isOk); });
        RunFor(1);
        button->onClick();
        RunFor(1);
    }
    EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(RunningGame, AQuestionAskedWhileTheLastOneClosesIsShownAndAnsweredItself) {
    QuestNotificationPopup& question = *Game().questNotificationPopup;
    std::vector<std::string> answers;
    const auto record = [&](const std::string& asked) {
        // The closure keeps its own copy of asked, because the parameter is gone by the time a
        // button is clicked.
        return [&answers, asked](bool isOk) { answers.push_back(asked + (isOk ? " yes" : " no")); };
    };
    question.ShowWithCallback(record("first"));
    RunFor(1);
    question.okButton->onClick();
    // Asked during closing: the popup must open again with the new callback, and the click before
    // must answer the first question alone.
    question.ShowWithTextCallback("Again?", record("second"));
    RunFor(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"first yes"}));
    EXPECT_TRUE(question.Opening());
    question.closeButton->onClick();
    RunFor(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"first yes", "second no"}));

    int notices = 0;
    NotificationPopup& notice = *Game().notificationPopup;
    notice.ShowWithTextCallback("One", [&] { ++notices; });
    RunFor(1);
    notice.okButton->onClick();
    // Adding 10 tells the two callbacks apart: 11 would mean that the first click had answered
    // both notices.
    notice.ShowWithTextCallback("Two", [&] { notices += 10; });
    RunFor(1);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(notice.Opening());
}

TEST_F(RunningGame, EachFadeSwitchesUnderTheBlackAlsoWhilePausedOrOverlapping) {
    std::string steps;
    const Node& black = Game().fadeBlackUI->node();
    const auto step = [&](const std::string& name) {
        // Notes whether the black is up at the moment of the call; (seen) marks a step taken
        // without it.
        return [&steps, &black, name] { steps += name + (black.IsActive() ? " " : "(seen) "); };
    };
    DRUtility::SetPauseGame(TagTimeScaleSet::Gym);
    FadeBlack(step("switch"), step("end"));
    RunFor(0.18f);
    EXPECT_EQ(steps, "");
    RunFor(0.05f);
    EXPECT_EQ(steps, "switch ");
    RunFor(0.08f);
    EXPECT_EQ(steps, "switch end(seen) ");

    steps.clear();
    FadeBlack(step("first"), step("first-end"));
    RunFor(0.1f);
    // A second fade begun during the first lets it finish both its steps before its own switch,
    // with the black still up.
    FadeBlack(step("second"), step("second-end"));
    RunFor(1);
    EXPECT_EQ(steps, "first first-end second second-end(seen) ");
    EXPECT_FALSE(black.IsActive());
}

TEST_F(RunningGame, TheHandPointsOnRealTimeAndLeavesWithADestroyedTargetOnly) {
    TutorialManager& tutorial = *Game().tutorialManager;
    Node& start = Scenes::Persistent().AddChild("start", {1, 1});
    Node& target = Scenes::Persistent().AddChild("target", {-1, 1});
    DRUtility::SetPauseGame(TagTimeScaleSet::GamePlayPvp);

    tutorial.ShowDragObjectTo(start, target, false);
    // The drag keeps the end point it had at the call, so moving the target now does not change
    // where the hand arrives.
    target.position = {0, -3};
    RunFor(1.2f);
    EXPECT_LT(Distance(tutorial.pointHand->WorldPosition(), {-1, 1}), 0.01f);

    tutorial.ShowClickObjectTo(target, {0.3f, 0}, true);
    // No time has run since the call: the hand is placed at once, at the target's present position
    // plus the offset.
    EXPECT_LT(Distance(tutorial.pointHand->WorldPosition(), {0.3f, -3}), 0.01f);
    EXPECT_EQ(HitTest({}), tutorial.ignoreTouchObject);
    target.Destroy();
    RunFor(3);
    EXPECT_FALSE(tutorial.isShowing);
    EXPECT_NE(HitTest({}), tutorial.ignoreTouchObject);

    // A target that is only hidden keeps the hand until it is hidden on purpose.
    tutorial.ShowClickObjectTo(start, {}, true);
    start.SetActive(false);
    RunFor(3);
    EXPECT_TRUE(tutorial.isShowing);
    EXPECT_EQ(HitTest({}), tutorial.ignoreTouchObject);
    start.SetActive(true);
    RunFor(0.5f);
    EXPECT_TRUE(tutorial.pointHand->IsShown());
    tutorial.HideHand();
    EXPECT_NE(HitTest({}), tutorial.ignoreTouchObject);
}

TEST_F(RunningGame, ALiftIsUndoneHoweverOftenItWasAdded) {
    TutorialManager& tutorial = *Game().tutorialManager;
    Node& control = Scenes::Persistent().AddChild();
    control.sorting = Sorting{SortingLayer::Foreground, 7};
    tutorial.RemoveComponentShowTut(control);
    tutorial.AddComponentShowTut(control, true);
    // The second add must not take the lifted order 101 for the original, or the single removal
    // would bring back 101 instead of 7.
    tutorial.AddComponentShowTut(control, true);
    EXPECT_EQ(control.sorting->order, 101);
    tutorial.RemoveComponentShowTut(control);
    EXPECT_EQ(control.sorting->order, 7);
}

}  // namespace

}  // namespace wk
