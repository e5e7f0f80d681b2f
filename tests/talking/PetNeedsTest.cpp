/*
 * Checks the pet's five numbers, its reactions and its waiting and sleeping, mostly in the opened
 * pet screen. Tests set a number, feed or hit the pet, and let time pass with `Pass`, which moves
 * the clock and the frames together, or with `Away`, which jumps the clock while the app is out of
 * focus. Many then check that the input blocker has been released, as a reaction that kept it
 * would leave the game unusable.
 */
#include <gtest/gtest.h>
#include <array>

#include "dressup/home/HomeUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/settings/Toggle.h"
#include "support/PetApp.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/rooms/BedRoomUI.h"
#include "talking/rooms/BubbleInTalking.h"

namespace wk {
namespace {

using namespace std::chrono_literals;
using Numbers = std::array<int, 5>;

struct PetTest : testing::Test, PetApp {
    // The order here is the order of every `Numbers` value below: game, food, toilet, sleep,
    // angry.
    static std::array<PetNumber*, 5> All() {
        return {&Pet().gameNumber, &Pet().foodNumber, &Pet().toiletNumber, &Pet().sleepNumber, &Pet().angryNumber};
    }
    static Numbers Values() {
        Numbers values;
        std::ranges::transform(All(), values.begin(), &PetNumber::Value);
        return values;
    }
    static void SetAll(int value) {
        for (PetNumber* number : All()) number->Set(value);
    }
};

TEST_F(PetTest, TimeAwayLowersTheNumbersOnce) {
    Launch();
    EXPECT_EQ(Values(), (Numbers{0, 0, 0, 45, 0}));
    // Game loses a point per 45 s, food and toilet per 18 s, sleep per 30 s and anger per second,
    // in whole points. So 44 s take 0, 2, 2, 1 and 44, and 600 s take 13, 33, 33, 20 and all the
    // anger, which stops at 0. A clock set back, or a gap of 366 days, changes nothing.
    const std::pair<std::chrono::seconds, Numbers> cases[] = {{44s, {90, 88, 88, 89, 46}},
                                                              {600s, {77, 57, 57, 70, 0}},
                                                              {-600s, {90, 90, 90, 90, 90}},
                                                              {366 * 24h, {90, 90, 90, 90, 90}}};
    for (const auto& [away, expected] : cases) {
        SetAll(90);
        Away(away);
        // The return to focus has already settled the time away, so this second update must not
        // take it off again.
        Pet().UpdateData();
        EXPECT_EQ(Values(), expected) << away.count();
    }
}

TEST_F(PetTest, StoredNumbersOutOfRangeAreBroughtIn) {
    Launch();
    Prefs().SetInt(DataGame::foodNumber, 250);
    Prefs().SetInt(DataGame::angryNumber, -7);
    Pet().UpdateData();
    EXPECT_EQ(Pet().foodNumber.Value(), 100);
    EXPECT_EQ(Pet().angryNumber.Value(), 0);
}

TEST_F(PetTest, NeedsFallInEveryModeButFunHoldsDuringAGame) {
    Launch();
    SetAll(90);
    // The pet's screen has not been entered, and the needs fall all the same: 90 s take 2, 5, 5
    // and 3.
    Pass(90);
    EXPECT_EQ(Values(), (Numbers{88, 85, 85, 87, 0}));
    Pet().isPlayingGame = true;
    Pass(90);
    // During a game the first number stays at 88 while food, toilet and sleep lose another 5, 5
    // and 3.
    EXPECT_EQ(Values(), (Numbers{88, 80, 80, 84, 0}));
}

TEST_F(PetTest, PlayTimeAddsUpOverTheVisitsOfARun) {
    Visit(StatusTalking::Game);
    Pass(40);
    // Home, by the way of the sulking pet.
    GetSetTimeSave::SetTime(DataGame::dateTimeWaitPlayTalking);
    Pet().askWaitPlayTalkingPopup->Show();
    Pet().askWaitPlayTalkingPopup->homeButton->onClick();
    Pass(30);
    ASSERT_TRUE(Game().homeUI->Opening());
    Pet().Enter(StatusTalking::Food);
    Pass(18);
    // The visits add up to 0.6 + 40 + 18 = 58.6 s, which is not enough for the event, and 3 s more
    // are. The 30 s at home must not count, or the event would have come already.
    EXPECT_EQ(EventCount("TIME_MODE_TALKING_001"), 0);
    Pass(3);
    EXPECT_EQ(EventCount("TIME_MODE_TALKING_001"), 1);
}

TEST_F(PetTest, AnUnknownMainMonsterGivesTheFirst) {
    // The remote value is set ahead of each launch, because the main monster is chosen during one.
    services.remote.values.Set(DataGame::idMainMonsterPick_FBRemote, 7);
    Launch();
    EXPECT_EQ(Pet().monsterMainInfor.id, 0);
    services.remote.values.Set(DataGame::idMainMonsterPick_FBRemote, 1);
    Relaunch();
    EXPECT_EQ(Pet().monsterMainInfor.id, 1);
}

TEST_F(PetTest, EachGaugeThatFillsPaysOnce) {
    Visit(StatusTalking::Game);
    const int coins = Game().coinTotal;
    // Both rounds expect the same total. The second drink makes the pet dance and blocks input
    // again, but its gauges are full already and pay nothing more.
    for (int drink = 0; drink < 2; ++drink) {
        Pet().UpdateAllNumberStatus(Food(FoodTalkingType::Energy));
        EXPECT_EQ(Animation(), "Dance");
        EXPECT_TRUE(IsBlocked());
        Pass(2.1f);
        EXPECT_FALSE(IsBlocked());
        EXPECT_EQ(Game().coinTotal, coins + 3);
    }
}

TEST_F(PetTest, CriesOncePerClimbOfAnger) {
    Visit(StatusTalking::Game);
    const auto criesAt = [this](int anger) {
        // Starts below the target by what the chili adds, so the anger lands exactly on `anger`.
        // The animation is read before any time passes.
        Pet().angryNumber.Set(anger - Food(FoodTalkingType::Chili).angryPercent);
        Pet().UpdateAllNumberStatus(Food(FoodTalkingType::Chili));
        const bool cries = Animation() == "Khoc";
        Pass(4);
        return cries;
    };
    EXPECT_FALSE(criesAt(44));
    EXPECT_TRUE(criesAt(50));
    // Still the same climb: anger has not yet cooled below 45 since the last cry. From 60 it then
    // loses a point a second for 4 + 15 s, down to 41, and so the next rise to 45 makes the pet
    // cry again.
    EXPECT_FALSE(criesAt(60));
    Pass(15);
    EXPECT_TRUE(criesAt(45));
}

TEST_F(PetTest, AnItemThatMakesThePetFuriousCelebratesUnderItsCry) {
    Visit(StatusTalking::Game);
    const FoodTalkingInfor& chili = Food(FoodTalkingType::Chili);
    // The chili brings the anger to exactly full.
    Pet().angryNumber.Set(PetNumber::kFull - chili.angryPercent);
    const int coins = Game().coinTotal;
    Pet().UpdateAllNumberStatus(chili);
    // The cry has begun, so the celebration turns into nothing and leaves the blocker to the cry.
    EXPECT_EQ(Animation(), "Khoc");
    EXPECT_FALSE(Pet().isStateFulling);
    Pass(2.5f);
    EXPECT_EQ(Animation(), "Khoc");
    EXPECT_TRUE(IsBlocked());
    // The gauge that filled still pays its coin, although the dance is not shown.
    EXPECT_EQ(Game().coinTotal, coins + 1);
    Pass(6);
    EXPECT_TRUE(Pet().askWaitPlayTalkingPopup->Opening());
    EXPECT_FALSE(Pet().isCrying);
}

TEST_F(PetTest, EveryFoodEndsWithInputFree) {
    Visit(StatusTalking::Game);
    for (const FoodTalkingInfor& item : FoodTalkingData::Get().foodTalkingInfors) {
        SetAll(0);
        // Each food starts from the same state, without anger or a climb left over from the item
        // before.
        Pet().ResetNumberAngry();
        Pet().EatFood(item);
        EXPECT_TRUE(IsBlocked());
        Pass(7);
        EXPECT_FALSE(IsBlocked()) << item.name;
        // Food falls by a point every 18 s, so the 7 s of waiting can cost one at most.
        EXPECT_NEAR(Pet().foodNumber.Value(), item.foodPercent, 1) << item.name;
        EXPECT_TRUE(
            Animation().starts_with(item.foodTalkingType == FoodTalkingType::Toxic ? "Idle_Thuoc_Doc" : "Idle_"))
            << item.name;
    }
}

TEST_F(PetTest, AReactionThatIsCutOffStillReleasesInput) {
    Visit(StatusTalking::Game);
    const Callback cuts[] = {[] { Pet().SetStatePrepareEat(); }, [] { Screen().Hide(); }};
    for (const Callback& cut : cuts) {
        for (const bool isChili : {false, true}) {
            // One of the cuts hides the screen, so every round has to enter the pet again.
            Pet().Enter(StatusTalking::Game);
            Pet().ResetNumberAngry();
            isChili ? Pet().EatFood(Food(FoodTalkingType::Chili)) : Pet().MonsterDamage();
            // The waits differ because the cut must fall inside the reaction: 1.5 s into the
            // chili's, but only 0.05 s into a hit's. The assertion below stops the test if the
            // reaction is not running.
            Pass(isChili ? 1.5f : 0.05f);
            ASSERT_TRUE(Animation().starts_with(isChili ? "An_Do_Cay" : "Danh_"));
            cut();
            Pass(1.2f);
            EXPECT_FALSE(IsBlocked() || Pet().isDamage || Pet().isEating);
        }
    }
}

TEST_F(PetTest, SkippingTheWaitChargesOnce) {
    Visit(StatusTalking::Game);
    Pet().angryNumber.Set(90);
    Pet().MonsterDamage();
    Pass(8);
    ASSERT_TRUE(Pet().askWaitPlayTalkingPopup->Opening());
    // The hit brought the anger from 90 to full, and it does not cool while the popup waits.
    EXPECT_EQ(Pet().angryNumber.Value(), 100);
    const int coins = Game().coinTotal;
    Pet().askWaitPlayTalkingPopup->skipWithCoinButton->onClick();
    // The second click comes before any frame, when the first has already paid, so 100 coins go
    // and not 200.
    Pet().askWaitPlayTalkingPopup->skipWithCoinButton->onClick();
    Pass(1);
    EXPECT_EQ(Game().coinTotal, coins - 100);
    EXPECT_EQ(Pet().angryNumber.Value(), 0);
    EXPECT_FALSE(AskWaitPlayTalkingPopup::CheckWaitPlay());
}

TEST_F(PetTest, AClockSetBackHoldsTheWaitUntilAMinuteAfterItsStamp) {
    Visit(StatusTalking::Game);
    GetSetTimeSave::SetTime(DataGame::dateTimeWaitPlayTalking, DateTime::Now() + 1h);
    Screen().Hide();
    Pet().Enter(StatusTalking::Game);
    Pass(1);
    const AskWaitPlayTalkingPopup& popup = *Pet().askWaitPlayTalkingPopup;
    ASSERT_TRUE(popup.Opening());
    // The stamp lies an hour ahead and the wait ends a minute after it, so a second later just
    // under 61 minutes are left.
    EXPECT_NE(popup.detailText->GetText().find("60:5"), std::string::npos) << popup.detailText->GetText();
    // A return to the app counts on from the same stamp.
    Away(3590s);
    // Now 1 + 3590 + 67 = 3658 of the 3660 s have gone. The text shows the last second or two, and
    // 2.5 s more close the popup and clear the anger.
    Pass(67);
    EXPECT_TRUE(popup.Opening());
    EXPECT_NE(popup.detailText->GetText().find("00:01"), std::string::npos) << popup.detailText->GetText();
    Pass(2.5f);
    EXPECT_FALSE(popup.Opening());
    EXPECT_EQ(Pet().angryNumber.Value(), 0);
}

TEST_F(PetTest, SleepsUntilRestedAndNeverWhenAngry) {
    Visit(StatusTalking::Sleep);
    Toggle& dark = *Screen().bedRoomUI->toggleTurnShadowButton;
    Pet().angryNumber.Set(60);
    dark.SetState(true);
    // An angry pet refuses, and the toggle must fall back too, or the room would stay dark with
    // the pet awake.
    EXPECT_FALSE(dark.isState || Pet().isSleeping);

    Pet().angryNumber.Set(0);
    // Sleep gains a point a second, so 97 is full after 3 s. The pet then wakes by itself,
    // switches the toggle back and dances for the filled gauge.
    Pet().sleepNumber.Set(97);
    dark.SetState(true);
    EXPECT_EQ(Animation(), "Ngu");
    Pass(3.1f);
    EXPECT_FALSE(dark.isState || Pet().isSleeping);
    EXPECT_EQ(Animation(), "Dance");
}

TEST_F(PetTest, TheEighteenthBubblePopsTheOldest) {
    Visit(StatusTalking::Toilet);
    // The bubbles are shown in list order, so the front one is the oldest when the eighteenth
    // appears.
    for (BubbleInTalking* bubble : std::span(Pet().bubbleInTalkings).first(18)) {
        Pet().ShowBubble(*bubble);
        bubble->Show();
    }
    EXPECT_EQ(std::ranges::count_if(Pet().bubbleInTalkings, &BubbleInTalking::isShowing), 17);
    EXPECT_FALSE(Pet().bubbleInTalkings.front()->isShowing);
}

}  // namespace
}  // namespace wk
