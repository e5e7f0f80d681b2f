/*
 * Checks the gym through the launched game: energy that recovers by the wall clock, experience and
 * levels, claiming of results, the free contest and the judges' scores. The tests write
 * preferences or move the fake clock, run frames so that the screen catches up, then read back
 * preferences, coins and texts. Running frames with `RunFor` leaves the clock where it is, so a
 * test that needs time to pass has to advance it itself.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/input/EventTrigger.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "support/GameApp.h"
#include "talking/gym/GymCompleteUI.h"
#include "talking/gym/GymEnergy.h"
#include "talking/gym/GymMode.h"
#include "talking/gym/GymStageCompleteUI.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

using namespace std::chrono_literals;

struct Gym : testing::Test, GameApp {
    GymUI* screen = nullptr;
    GymMode* gym = nullptr;

    // The screen and the mode are taken from the manager after the launch, and half a second lets
    // the screen finish opening before a test acts on it.
    void SetUp() override {
        Launch();
        screen = MiniGames().gymUI;
        gym = MiniGames().gymMode;
        screen->Show();
        RunFor(0.5f);
    }
    // Backdates the start of recovery by `recoveringFor`, and a negative span puts it in the
    // future. Both preferences are written before the app loses and regains focus, because that
    // return is what makes the game settle the energy from them.
    void StoreEnergy(int energy, TimeSpan recoveringFor) {
        Prefs().SetInt(DataGame::energyGym, energy);
        GetSetTimeSave::SetTime(DataGame::dateTimeStartRecoveryEnergy, DateTime::Now() - recoveringFor);
        app->SetFocus(false);
        app->SetFocus(true);
    }
};

TEST_F(Gym, EnergyIsSettledFromItsStampAlsoWhileTheGymIsClosed) {
    screen->Hide();
    RunFor(1);
    // One energy takes 300 s. After 1000 s three have come back and 100 s of the next period have
    // run, which leaves 200 s, or 00:03:20. A hundred years stops at the full 5, where the timer
    // is empty.
    const struct {
        TimeSpan away;
        int energy;
        const char* timer;
    } cases[] = {{1000s, 3, "00:03:20"}, {24h * 365 * 100, 5, ""}};
    for (const auto& [away, energy, timer] : cases) {
        StoreEnergy(0, away);
        EXPECT_EQ(Prefs().GetInt(DataGame::energyGym), energy);
        EXPECT_EQ(screen->recoveryTimeText->GetText(), timer);
    }
}

TEST_F(Gym, AStampInTheFutureHoldsTheEnergyAndItsTextsUntilItHasPassed) {
    // This first stamp leaves 200 s on the timer. The second lies 500 s ahead, so 499 s later the
    // text still reads 00:03:20.
    StoreEnergy(2, 100s);
    StoreEnergy(2, -500s);
    clock.Advance(499);
    RunFor(1.5f);
    EXPECT_EQ(Prefs().GetInt(DataGame::energyGym), 2);
    EXPECT_EQ(screen->energyText->GetText(), "2/5");
    EXPECT_EQ(screen->recoveryTimeText->GetText(), "00:03:20");

    // Past the stamp, the period counts from it.
    clock.Advance(2);
    // The clock is now 501 s on, one second past the stamp, so 299 of the 300 s remain.
    RunFor(1.5f);
    EXPECT_EQ(screen->recoveryTimeText->GetText(), "00:04:59");
    EXPECT_EQ(Prefs().GetInt(DataGame::energyGym), 2);
}

TEST_F(Gym, AWorkoutLeavesARunningRecoveryAlone) {
    // One second short of a new energy. The workout takes 3 down to 2, and two seconds later the
    // period that was already running brings it back to 3. Had the workout restarted the period,
    // the text would read 2/5.
    StoreEnergy(3, 299s);
    gym->energy->ReduceEnergy();
    clock.Advance(2);
    RunFor(2.5f);
    EXPECT_EQ(screen->energyText->GetText(), "3/5");
}

TEST_F(Gym, ExperienceGainsOneLevelAtMostAndNeedsRepetitions) {
    // Seven repetitions from nothing give 70. Thirty would give 300, yet the level rises by one
    // and 200 stays over. That 200 does nothing at zero repetitions, and a single one then lifts
    // level 1 to 2. At level 5 with 100, thirty more change nothing.
    const struct {
        int level;
        float experience;
        int reps, newLevel;
        float newExperience;
    } cases[] = {{0, 0, 7, 0, 70},    {2, 10, 4, 2, 10},   {0, 0, 30, 1, 200},  {1, 200, 0, 1, 200},
                 {1, 200, 1, 2, 100}, {4, 90, 12, 5, 100}, {5, 100, 30, 5, 100}};
    for (const auto& [level, experience, reps, newLevel, newExperience] : cases) {
        Prefs().SetInt(DataGame::levelGym, level);
        Prefs().SetFloat(DataGame::levelEXPGym, experience);
        screen->ShowGymingScreen();
        gym->repCount = reps;
        screen->HandleShowComplete(false);
        RunFor(2.5f);
        EXPECT_EQ(Prefs().GetInt(DataGame::levelGym), newLevel) << reps;
        EXPECT_FLOAT_EQ(Prefs().GetFloat(DataGame::levelEXPGym), newExperience) << reps;
        // Claiming closes the result, so that the next case starts from a finished workout.
        MiniGames().gymCompleteUI->claimButton->OnPointerClick({});
        RunFor(3);
    }
}

TEST_F(Gym, QuittingDuringTheLastRepetitionGivesOneResult) {
    screen->ShowGymingScreen();
    screen->fingerDownDetectET->OnPointerDown({});
    RunFor(1);
    // The two endings below are worth testing only while a repetition is still moving, hence the
    // assertion.
    ASSERT_TRUE(gym->isAnimationUpRepsRunning());
    screen->HandleShowComplete(true);
    screen->HandleShowComplete(false);
    RunFor(1);
    MiniGames().gymCompleteUI->claimButton->OnPointerClick({});
    // Long enough for a second result to appear after the first was claimed, if one had been
    // queued.
    RunFor(10);
    EXPECT_FALSE(MiniGames().gymCompleteUI->Opening());
    EXPECT_EQ(gym->ratioStatusBody, 0);
}

TEST_F(Gym, AContestResultIsClaimedOnce) {
    const int before = Game().coinTotal;
    GymStageCompleteUI& popup = *MiniGames().gymStageCompleteUI;
    // The contest stores its coins as it begins.
    popup.ShowWithData(7, 21, Game().AddValueCoinCountLater(21));
    RunFor(1);
    // Three taps arrive before any frame runs. Only the first may count, so the 21 coins are
    // doubled once to 42, with no plain claim added.
    for (Button* button : {popup.claimX2Button, popup.claimButton, popup.claimX2Button}) button->OnPointerClick({});
    RunFor(2);
    EXPECT_EQ(Game().coinTotal, before + 42);
}

TEST_F(Gym, AFreeContestIsSpentOnTheDayOfItsTap) {
    // The tap comes 0.1 s before midnight; the show starts after the black fade, on the next day.
    clock.now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + 24h - 100ms;
    const DateTime tapped = DateTime::Now();
    ASSERT_TRUE(GymUI::CheckFreeStageGym());
    screen->showSuperGymButton->OnPointerClick({});
    // Moves the clock together with the frames, unlike `RunFor`, so that midnight falls between
    // the tap and the start of the show.
    const auto runOn = [this](float seconds) {
        for (float run = 0; run < seconds; run += kFrame) {
            clock.Advance(kFrame);
            Frames();
        }
    };
    runOn(0.1f);
    EXPECT_FALSE(Prefs().HasKey(DataGame::isFreeStageButton)) << "spent before the show starts";
    runOn(0.5f);
    ASSERT_TRUE(screen->gymStageScreenObject->IsActive());
    // The stored stamp is the time of the tap, not of the show, so the contest is charged to the
    // old day.
    EXPECT_EQ(Prefs().GetString(DataGame::isFreeStageButton), tapped.ToStamp());
    EXPECT_TRUE(GymUI::CheckFreeStageGym()) << "the new day's contest is free";
}

TEST_F(Gym, JudgesScoreByTheBody) {
    // Indexed by body band. A score of 24 occurs in both of the upper bands, so a score alone does
    // not tell the band.
    const std::set<int> scores[] = {{0}, {4, 7, 10}, {18, 21, 24}, {24, 27, 29}};
    for (int band = 0; band < 4; ++band) {
        std::set<int> seen;
        for (int contest = 0; contest < 100; ++contest) {
            const Verdict verdict = Judge(static_cast<StatusBodyGym>(band));
            seen.insert(verdict.score);
            // The lowest band scores 0 and still pays 10 coins. The others pay three per point, so
            // 24 points give 72.
            ASSERT_EQ(verdict.coinGetted, band == 0 ? 10 : 3 * verdict.score);
        }
        // Equal sets mean that no other score turned up and that a hundred contests drew each
        // expected one at least once.
        EXPECT_EQ(seen, scores[band]);
    }
}

}  // namespace

}  // namespace wk
