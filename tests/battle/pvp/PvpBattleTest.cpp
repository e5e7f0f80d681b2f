/*
 * Plays whole battles through the app fixture. A test prepares a battle or starts a fight with a
 * given number of monsters, acts through the hud buttons and battle calls, lets frames or seconds
 * pass, and then compares teams, health, power, coins and event counts. PrepareBattle leaves the
 * team still to be chosen, whereas StartFight goes on to a running fight. Nothing advances between
 * two calls unless a test runs frames, so clicks made in a row hit the same moment.
 */
#include <gtest/gtest.h>

#include "battle/pvp/arena/BoxTileMapPvp.h"
#include "battle/pvp/arena/MainMonsterInBattlePvp.h"
#include "battle/pvp/hud/BoosterPvpElementUI.h"
#include "battle/pvp/hud/ControllEndhancedListCharacterPvp.h"
#include "battle/pvp/hud/SkillPvpElementUI.h"
#include "battle/pvp/result/CompletePvpUI.h"
#include "dressup/album/AlbumManager.h"
#include "engine/ui/Text.h"
#include "foundation/tutorial/TutorialManager.h"
#include "foundation/util/GenericObjectPool.h"
#include "support/PvpApp.h"

namespace wk {
namespace {

struct PvpBattleTest : PvpApp, testing::Test {
    // False means that the result screen did not open in the time RunUntil allows, so callers
    // assert on it before looking at what the fight left behind.
    bool RunToResult() {
        return RunUntil([] { return Pvp().completePvpUI->Opening(); });
    }
};

TEST_F(PvpBattleTest, AutoSelectFieldsTheStrongestFifteenAndThenNone) {
    PrepareBattle(20);
    EXPECT_EQ(Rivals().size(), 15);
    Hud().AutoSelect();
    // The total is 630, which is for instance what fifteen consecutive powers from 35 to 49 add up
    // to. A weaker unit in the choice would lower it.
    EXPECT_EQ(Battle().odds.userTotalPower, 15 * 42);
    const auto weapon = Team().front()->typeWeaponOfCharacterGameplayPvp;

    // Fifteen units are fielded already, so one more row has to be refused and must not end up
    // marked as selected.
    Hud().controllEndhanced->SetSelected(19, true);
    EXPECT_FALSE(Hud().controllEndhanced->IsSelected(19));
    // With a full team the same button clears the field. The third press fields the team again,
    // and the front unit must come back with the weapon it had, so a weapon is not drawn anew each
    // time.
    Hud().AutoSelect();
    EXPECT_TRUE(Team().empty());
    EXPECT_EQ(Battle().odds.userTotalPower, 0);
    Hud().AutoSelect();
    EXPECT_EQ(Team().front()->typeWeaponOfCharacterGameplayPvp, weapon);
}

TEST_F(PvpBattleTest, ADroppedUnitSwapsWithTheOneInTheBoxItEnteredLast) {
    PrepareBattle(2);
    Hud().AutoSelect();
    CharacterGameplayPvp& carried = *Team()[0];
    const std::vector<BoxTileMapPvp*>& boxes = Battle().boxTileMapPvps;

    // The enter and exit calls are made by hand in the order of a drag across a border: box 1 is
    // entered before box 0 is left. The late exit from box 0 must not forget box 1, and the unit
    // that stood there gets box 0 in exchange.
    carried.Selected();
    carried.TriggerEnter(*boxes[0]);
    carried.TriggerEnter(*boxes[1]);
    carried.TriggerExit(*boxes[0]);
    carried.DisSelected();
    EXPECT_EQ(carried.boxMe, boxes[1]);
    EXPECT_EQ(Team()[1]->boxMe, boxes[0]);

    // The first drop is on the empty box 7 and moves the unit there. The second is away from the
    // boxes and must bring it back to box 7, in position as well as in boxMe.
    for (const Vec2 drop : {boxes[7]->node().WorldPosition(), Vec2{0, 4.5f}}) {
        carried.Selected();
        carried.node().SetWorldPosition(drop);
        // A frame has to pass between moving and releasing, as here the triggers are not called by
        // hand.
        Frames();
        carried.DisSelected();
        EXPECT_EQ(carried.boxMe, boxes[7]);
        EXPECT_EQ(Battle().UserBoxAt(carried.node().WorldPosition()), boxes[7]);
        // A box that was left has to be free again, or no other unit could be put there.
        EXPECT_FALSE(boxes[1]->isFull);
    }
}

TEST_F(PvpBattleTest, DamageAndHealingCountOnlyWhatIsReallyLostOrGained) {
    StartFight(2);
    CharacterGameplayPvp& first = *Team()[0];
    CharacterGameplayPvp& second = *Team()[1];
    const int power = Battle().odds.userTotalPower;

    // Only healthMax of the first hit counts, and the hit on the fallen unit counts nothing. Were
    // they counted in full, the team's total would be 60 too low.
    first.Damage(first.healthMax + 50);
    first.Damage(10);
    second.Damage(10);
    EXPECT_EQ(Team().size(), 1);
    EXPECT_EQ(Battle().userHealthCurrentTotal, second.healthMax - 10);
    // The odds keep the power the team started with, so a fallen unit does not change them.
    EXPECT_EQ(Battle().odds.userTotalPower, power);

    // Healing fills up the survivor and does not bring back the fallen unit. The percentage is
    // still measured against the health of both, which is why it reads half and not 100%.
    Battle().UserHealthUp();
    EXPECT_EQ(second.health, second.healthMax);
    EXPECT_EQ(Hud().user.percentHealthOnProcessVSText->GetText(), "50%");
}

TEST_F(PvpBattleTest, AFightCannotBeStartedAgainOrJoinedAndPaysOnce) {
    StartFight(15);
    const int coins = Game().coinTotal;
    // Of the thirty units at least four must have fallen, so that there are gaps which a late
    // selection could try to fill.
    ASSERT_TRUE(RunUntil([] { return Team().size() + Rivals().size() < 27; }));
    EXPECT_FALSE(Hud().fightButton->node().takesInput);
    const std::size_t standing = Team().size();
    // Calling onClick directly goes past takesInput, so the handlers themselves have to refuse.
    // Each way to change the team or start again is tried while the fight runs.
    Hud().AutoSelect();
    Hud().controllEndhanced->DisSelectRowCellView(15);
    Hud().fightButton->onClick();
    Battle().StartFight();
    EXPECT_EQ(Team().size(), standing);

    ASSERT_TRUE(RunToResult());
    // The extra seconds give a second payment or a second win event time to show up.
    RunFor(5);
    EXPECT_EQ(Game().coinTotal, coins + Hud().coinWin);
    EXPECT_EQ(EventCount("PVP_WIN_002"), 1);
    EXPECT_EQ(Prefs().GetInt("turnPlayPvp"), 2);
}

TEST_F(PvpBattleTest, ASkillUsedOnTheMarchLandsAndABoosterMeanwhileIsLost) {
    Prefs().SetInt("Rocket_count", 1);
    StartFight(3);
    // After 0.2 seconds the units are still on their way to each other. The bomb is pressed first
    // and occupies the monster, so the rocket pressed in the same moment is spent without being
    // launched.
    RunFor(0.2f);
    Hud().boomSkillElementUI->button->onClick();
    Hud().rocketBoosterUI->button->onClick();
    EXPECT_EQ(Hud().boomSkillElementUI->coolDownText->GetText(), "00:10");
    EXPECT_EQ(Prefs().GetInt("Rocket_count"), 0);
    EXPECT_TRUE(Hud().rocketBoosterUI->adsObject->IsActive());

    RunFor(1.6f);
    ASSERT_EQ(Rivals().size(), 3);
    // Each rival has to lose at least 15 percent: one with a healthMax of 200 may have 170 left at
    // most. All three must still stand, so the bomb alone does not decide the fight.
    for (const CharacterGameplayPvp* rival : Rivals()) EXPECT_LE(rival->health, rival->healthMax * 85 / 100);
    EXPECT_FALSE(Battle().userMainMonsterInBattlePvp->isAttacking);

    // No such booster was put in the prefs, so this click is paid for with a rewarded ad, as the
    // event below confirms.
    Hud().thorBoosterUI->button->onClick();
    EXPECT_TRUE(RunUntil([] { return Rivals().empty(); }, 3));
    EXPECT_EQ(EventCount("ADS_REWARD_COMPLETED_Booster_Lightning"), 1);
}

TEST_F(PvpBattleTest, OnAScreenWiderThanNineBySixteenTheMissilesFlyPathsScaledLikeTheArena) {
    struct Flight {
        Vec2 end;
        // Starts far below the arena, so that the first measured height replaces it.
        float top = -100;
    };
    // The bomb and then the rocket, as they fly in a fight on a screen of that size.
    const auto fly = [this](Vec2 screen) {
        screenSize = screen;
        app->SetFocus(false);
        Restart();
        Prefs().SetInt("Rocket_count", 1);
        StartFight(3);
        RunFor(2);
        MainMonsterInBattlePvp& monster = *Battle().userMainMonsterInBattlePvp;
        std::vector<Flight> flights;
        for (auto [pool, button] : {std::pair{monster.boomPooling, Hud().boomSkillElementUI->button},
                                    std::pair{monster.rocketPooling, Hud().rocketBoosterUI->button}}) {
            // The second button may be pressed only after the first attack has ended, since a
            // booster used during an attack is lost. The wait at the end of the loop sees to that.
            button->onClick();
            Node* missile = nullptr;
            // The pool may still be empty, so its first entry is read only after that check.
            // EXPECT is used because ASSERT cannot leave a lambda that returns a value, hence the
            // null checks that follow.
            EXPECT_TRUE(
                RunUntil([&] { return !pool->pooling.empty() && (missile = pool->pooling[0])->IsActive(); }, 3));
            Flight& flight = flights.emplace_back();
            while (missile && missile->IsActive()) {
                flight.top = std::max(flight.top, missile->WorldPosition().y);
                Frames();
            }
            // The node keeps its last position when it is switched off, so this is where the
            // missile ended.
            if (missile) flight.end = missile->WorldPosition();
            EXPECT_TRUE(RunUntil([&] { return !monster.isAttacking; }, 3));
        }
        return flights;
    };
    const std::vector<Flight> tall = fly({1080, 1920});
    const std::vector<Flight> wide = fly({1440, 1920});
    ASSERT_EQ(wide.size(), 2);
    // The widths to height are 1080/1920 = 0.5625 and 1440/1920 = 0.75, and 0.5625/0.75 is 0.75. A
    // missile that ends at x = 2 on the tall screen must end at 1.5 on the wide one.
    constexpr float kScaler = 0.75f;
    for (std::size_t missile = 0; missile < wide.size(); ++missile) {
        EXPECT_NEAR(wide[missile].end.x, kScaler * tall[missile].end.x, 0.01f) << missile;
        EXPECT_NEAR(wide[missile].end.y, kScaler * tall[missile].end.y, 0.01f) << missile;
        // The top is sampled once a frame and may fall between two samples, so it gets a wider
        // tolerance than the end.
        EXPECT_NEAR(wide[missile].top, kScaler * tall[missile].top, 0.1f) << missile;
    }
}

TEST_F(PvpBattleTest, AUnitWhoseTargetFallsOnTheWayFindsAnother) {
    StartFight(3);
    ASSERT_TRUE(RunUntil([] { return Team()[0]->targetCharacterGameplayPvp != nullptr; }));
    CharacterGameplayPvp* fallen = Team()[0]->targetCharacterGameplayPvp;
    // A hit of healthMax fells the target at any health. The pointer is afterwards compared but no
    // longer followed.
    fallen->Damage(fallen->healthMax);
    Frames(2);
    EXPECT_NE(Team()[0]->targetCharacterGameplayPvp, fallen);
    EXPECT_TRUE(Team()[0]->canAttacking);
}

TEST_F(PvpBattleTest, AnEmptyAlbumSkipsTheTutorialAndWinsAgainstNobody) {
    // The tutorial is marked as not yet done, so it would be due here if there were monsters to
    // select.
    Prefs().SetInt("isCompleteTutorialSelectMonstersPvp", 0);
    PrepareBattle(0);
    RunFor(1);
    EXPECT_FALSE(Game().tutorialManager->isShowing);
    EXPECT_EQ(Hud().controllEndhanced->Count(), 20);

    // The list has 20 rows even without monsters, so row 0 exists but is empty, and selecting it
    // has to do no harm.
    Hud().controllEndhanced->SetSelected(0, true);
    Hud().fightButton->onClick();
    // Without rivals their total health is zero and there is nothing to divide by, yet the text
    // has to be a plain zero.
    EXPECT_EQ(Hud().enemy.percentHealthOnProcessVSText->GetText(), "00%");
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(EventCount("PVP_WIN_002"), 1);
}

TEST_F(PvpBattleTest, ABattleOutlivesItsMonstersRecordsAndThePartsOnOffer) {
    PrepareBattle(3);
    Hud().AutoSelect();
    // The records go away after the units were fielded and before the fight starts, so the units
    // must live on what they hold themselves.
    Game().albumManager->monsterDataListInAblum.clear();
    Game().albumManager->monstersData = {};
    Game().allDataMonstersRemoteState = {};
    Hud().fightButton->onClick();
    ASSERT_TRUE(RunToResult());

    // With nothing on offer a new battle must still produce monsters, whose body then has the id
    // 0.
    Battle().RequestNewGame();
    EXPECT_EQ(Hud().controllEndhanced->Strongest()->faceBP.idTypeOfBody, 0);
}

}  // namespace

}  // namespace wk
