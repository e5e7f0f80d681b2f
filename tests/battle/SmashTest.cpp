/*
 * Plays the smash mode with simulated touches and direct hits, and checks damage, traps, coins,
 * play time and the physics of the ragdoll. The fixture launches the game and enters the mode; a
 * test that wants another visit leaves and calls Enter again. Grab, Pull and LetGo act as one
 * finger. Pull moves through Watch, which records the worst joint gap and the farthest stray, and
 * the physics tests compare these with their limits at the end.
 */
#include <gtest/gtest.h>

#include "battle/smash/AskSmashPopup.h"
#include "battle/smash/CompleteSmashPopup.h"
#include "battle/smash/GoldDropInSmashController.h"
#include "battle/smash/ItemSmash.h"
#include "battle/smash/SmashManager.h"
#include "battle/smash/SmashRules.h"
#include "battle/smash/SmashUI.h"
#include "battle/smash/ragdoll/CharacterRagdoll.h"
#include "battle/smash/ragdoll/HealthProcesing.h"
#include "battle/smash/traps/DragPointFingerRigibody2d.h"
#include "battle/smash/traps/GManControll.h"
#include "battle/smash/traps/SawTrapControll.h"
#include "battle/smash/traps/StickTrapControll.h"
#include "dressup/catalogue/AllDataMonstersRemoteState.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/Camera.h"
#include "foundation/Shortcuts.h"
#include "scenes/smash/SmashPieces.h"
#include "support/GameApp.h"

namespace wk {
namespace {

TEST(ImpactDameageTest, GrowsWithTheFasterAxisFromTheThresholdToTheCap) {
    // Damage starts when either axis reaches 10 and grows in proportion: 25 gives 4 * 25 / 10 =
    // 10. A speed of 500 would give 200 but is held at 20.
    EXPECT_EQ(ImpactDameage({9.9f, -9.9f}, 10, 4), std::nullopt);
    EXPECT_EQ(ImpactDameage({0, -10}, 10, 4), 4);
    EXPECT_EQ(ImpactDameage({-25, 12}, 10, 4), 10);
    EXPECT_EQ(ImpactDameage({500, 0}, 10, 4), 20);
}

TEST(UltimateBounceTest, MirrorsTheDirectionAtTheWallWhereverItPoints) {
    const struct {
        Vec2 direction;
        Vec2 expected;
    } bounces[] = {
        {{1, 0}, {-1, 0}},
        {{0.6f, -0.8f}, {-0.6f, -0.8f}},
        // Already on its way out: mirrored all the same, back at the wall.
        {{-0.6f, 0.8f}, {0.6f, 0.8f}},
    };
    for (const auto& [direction, expected] : bounces) {
        // The two points differ in x only, so only x is mirrored.
        const Vec2 bounced = UltimateBounce(direction, {1, 2}, {2, 2});
        EXPECT_NEAR(bounced.x, expected.x, 1e-6f);
        EXPECT_NEAR(bounced.y, expected.y, 1e-6f);
    }
    // Equal points give no wall to mirror at, so the direction must come back unchanged.
    EXPECT_EQ(UltimateBounce({0.6f, 0.8f}, {1, 2}, {1, 2}), (Vec2{0.6f, 0.8f}));
}

struct SmashTest : testing::Test, GameApp {
    SmashTest() {
        Launch();
        Game().gameplayUI->Hide();
        Enter();
    }

    static CharacterRagdoll& Ragdoll() { return *Smash().characterRagdoll; }
    static HealthProcesing& Health() { return *Ragdoll().healthProcesing; }
    static Vec2 Centre() { return Ragdoll().node().WorldPosition(); }
    // Deals the difference between the present health and the given share of the maximum as a
    // single hit. A share of 0 knocks the monster out; repeating the same share makes a hit of 0.
    static void HurtDownTo(float share) {
        Ragdoll().Dameage(Health().health - static_cast<int>(share * static_cast<float>(Health().healthMax)));
    }

    // The skin must be in the catalogue, as the search result is used unchecked. The two seconds
    // at the end count as play time.
    void Enter(std::string_view skin = "BODY_Furry") {
        const auto& bodies = Game().allDataMonstersRemoteState.GetSlotDatas(TypeOfBody::Body);
        const auto monster = std::make_shared<MonsterData>();
        monster->bodyBP = {TypeOfBody::Body, std::ranges::find(bodies, skin, &SlotData::skinSkeletonDataAsset)->id};
        Game().homeUI->Hide();
        Smash().Show(monster);
        RunFor(2);
    }

    void Grab(Vec2 world) {
        finger = world;
        Input::Press(0, Camera::Main().WorldToScreen(world));
        // The game has to see the press in a frame of its own before the finger moves.
        Frames();
    }
    void Pull(Vec2 to, int frames) {
        for (int left = frames; left > 0; --left) {
            // Dividing what is left by the frames left gives equal steps and ends exactly on the
            // target: 2 units in 4 frames are 2/4, 1.5/3, 1/2 and 0.5/1.
            finger += (to - finger) / static_cast<float>(left);
            Input::Move(0, Camera::Main().WorldToScreen(finger));
            Watch(1);
        }
    }
    void LetGo() {
        Input::Release(0);
        Frames();
    }

    /// Runs on, noting how far the joints gape and the bodies stray.
    void Watch(int frames) {
        // Stops at the knock-out, so whatever the ragdoll does afterwards does not count.
        for (int i = 0; i < frames && !Smash().isDead; ++i) {
            Frames();
            for (const HingeJoint2D* hinge : Ragdoll().node().GetAllInChildren<HingeJoint2D>()) {
                if (!hinge->IsLive()) continue;
                const Vec2 pin = hinge->node().WorldPosition();
                // The same joint seen from the other body. While the joint holds, both points
                // coincide, and their distance is the gap.
                const Vec2 socket = hinge->connectedBody->node().ToWorld().Point(hinge->connectedAnchor);
                widestGap = std::max(widestGap, Distance(pin, socket));
                // Clamping leaves a point inside the arena where it is, so only pins outside add a
                // distance.
                furthestOut = std::max(furthestOut, Distance(pin, kArena.Clamp(pin)));
            }
        }
    }

    Vec2 finger;
    // Never reset, so both maxima cover every round, skin and visit of a test.
    float widestGap = 0;
    float furthestOut = 0;
};

TEST_F(SmashTest, OrdinaryFlicksKnockItOutInUnderAMinute) {
    const double start = Time::Now();
    // A flick takes 41 frames, so a hundred are about 68 seconds: a monster that survives them all
    // has also missed the limit of 60.
    for (int flick = 0; !Smash().isDead && flick < 100; ++flick) {
        if (Smash().askSmashPopup->Opening()) Smash().askSmashPopup->keepPublishButton->onClick();
        Grab(Centre());
        // Aims at the far side from wherever the monster is, so that each flick carries it across
        // the arena.
        Pull({Centre().x > 0 ? -2 : 2, Centre().y > 0.5f ? -1.5f : 3}, 14);
        LetGo();
        Watch(25);
    }
    EXPECT_TRUE(Smash().isDead);
    EXPECT_GT(Time::Now() - start, 20);
    EXPECT_LT(Time::Now() - start, 60);
}

TEST_F(SmashTest, ViolentDragsNeverTearItOrThrowItOutAndItStandsStillAfterwards) {
    // A fixed seed, so that a failure can be repeated.
    RandomGenerator random(7);
    for (const SlotData& slot : Game().allDataMonstersRemoteState.GetSlotDatas(TypeOfBody::Body)) {
        const std::string& skin = slot.skinSkeletonDataAsset;
        SCOPED_TRACE(skin);
        Smash().Hide();
        Enter(skin);
        EXPECT_EQ(Ragdoll().armsAll.front()->IsActive(), skin != "BODY_Ghost");
        const auto bodies = Ragdoll().node().GetAllInChildren<Rigidbody2D>();
        for (int round = 0; round < 10; ++round) {
            // Refilled each round, because a knock-out would make Watch return at once and leave
            // the rest of the rounds unmeasured.
            Health().Reload();
            const Node& limb = bodies.at(random.Next() % bodies.size())->node();
            // Some limbs are not shown, such as the arms of BODY_Ghost, and cannot be grabbed; the
            // centre is taken instead.
            Grab(limb.IsShown() ? limb.Find("grip")->WorldPosition() : Centre());
            for (int jerk = 0; jerk < 5; ++jerk)
                Pull({random.Range(-4.0f, 4.0f), random.Range(-6.0f, 6.0f)}, random.Range(1, 12));
            LetGo();
            Watch(random.Range(0, 90));
        }
        RunFor(6);
        EXPECT_TRUE(Ragdoll().isStandUp);
        EXPECT_NEAR(DeltaAngle(Ragdoll().node().rotation, 0), 0, 2);
        // A body that is not live counts as still.
        for (Rigidbody2D* body : bodies)
            EXPECT_LT(body->IsLive() ? Length(body->Velocity()) : 0, 0.1f) << body->node().name;
    }
    EXPECT_LT(widestGap, 0.15f);
    EXPECT_LT(furthestOut, 0.1f);
}

TEST_F(SmashTest, AHitPassesOneThresholdOnly) {
    // This hit goes deep enough for dirt, blood and the question, but brings only the dirt. Each
    // later hit, however small, brings the next stage.
    HurtDownTo(0.25f);
    EXPECT_TRUE(Smash().dirtyHeadObject->IsEnabled());
    EXPECT_FALSE(Smash().bloodHeadObject->IsEnabled());
    EXPECT_TRUE(Smash().uDauObjects[1]->IsActive());
    Ragdoll().Dameage(1);
    EXPECT_TRUE(Smash().bloodHeadObject->IsEnabled());
    EXPECT_FALSE(Smash().askSmashPopup->Opening());

    Smash().ShowTrap(TrapName::Saw);
    Ragdoll().Dameage(1);
    // The question puts the trap aside, and choosing to go on brings the same trap back.
    EXPECT_EQ(Smash().trapCurrent, TrapName::None);
    Frames();
    Smash().askSmashPopup->keepPublishButton->onClick();
    EXPECT_EQ(Smash().trapCurrent, TrapName::Saw);
    EXPECT_TRUE(Smash().smashUI->sawItem->isUsing);
}

TEST_F(SmashTest, TheKnockOutClosesTheQuestionPaysOnceAndLeavesNothingForTheNextVisit) {
    const int coinsBefore = Game().coinTotal;
    for (int i = 0; i < 30; ++i) Smash().goldDropInSmashController->SpawnGoldDrop({});
    // Opened by hand, so that the knock-out finds the question still on the screen.
    Smash().askSmashPopup->Show();
    HurtDownTo(0);
    RunFor(5);
    EXPECT_FALSE(Smash().askSmashPopup->Opening());
    EXPECT_EQ(Game().coinTotal, coinsBefore + 20);

    Smash().completeSmashPopup->homeButton->onClick();
    RunFor(1);
    Enter();
    EXPECT_EQ(Health().health, Health().healthMax);
    EXPECT_TRUE(kArena.Contains(Centre()));
    // The same sum as before the new visit: the 20 coins were paid once, and no leftover drop pays
    // again.
    EXPECT_EQ(Game().coinTotal, coinsBefore + 20);
}

TEST_F(SmashTest, LeavingEarlyForfeitsTheCoinsAndForgetsTrapAndQuestion) {
    const int coinsBefore = Game().coinTotal;
    Smash().goldDropInSmashController->SpawnGoldDrop({});
    Smash().askSmashPopup->Show();
    Smash().ShowTrap(TrapName::Stick);
    // Leaves before the knock-out, so the coin on the ground is never paid.
    Smash().smashUI->homeButton->onClick();
    RunFor(2);
    EXPECT_FALSE(Smash().askSmashPopup->Opening());
    EXPECT_EQ(Game().coinTotal, coinsBefore);
    Enter();
    EXPECT_EQ(Smash().trapCurrent, TrapName::None);
    EXPECT_TRUE(Smash().goldDropInSmashController->goldDropInSmashes.empty());
}

TEST_F(SmashTest, TheUltimateBounceLastsAWhileAndAlwaysEndsInAKnockOut) {
    for (int round = 0; round < 8; ++round) {
        // One hit passes one threshold, so it takes three to reach the question. The first brings
        // health down to 30 percent; the other two do no damage but still pass a stage each.
        for (int hit = 0; hit < 3; ++hit) HurtDownTo(0.3f);
        Frames();
        Smash().askSmashPopup->ultimateButton->onClick();
        // A monster that has come to rest must be pushed again.
        for (Rigidbody2D* body : Ragdoll().node().GetAllInChildren<Rigidbody2D>()) body->Stop();
        const double start = Time::Now();
        // Returns as soon as the monster is out; 15 seconds is only the limit.
        Watch(15 * 60);
        EXPECT_TRUE(Smash().isDead);
        EXPECT_GT(Time::Now() - start, 1);
        Smash().Hide();
        Enter();
    }
    EXPECT_LT(furthestOut, 0.1f);
}

TEST_F(SmashTest, EveryTrapHurtsAndKeepsTheRagdollWholeAndInside) {
    for (const TrapName trap : kTraps) {
        Health().Reload();
        Smash().ShowTrap(trap);
        RunFor(0.5f);
        // Here a touch takes hold of the trap; the last test shows that one at x = -1.5 misses the
        // stick.
        Grab({1.5f, 3});
        Pull({1.7f, -1}, 40);
        // Swings to alternate sides of wherever the ragdoll is now, so that the trap keeps passing
        // through it.
        for (int swing = 0; swing < 6; ++swing) Pull(Centre() + Vec2{swing % 2 == 0 ? -2 : 2, 0}, 15);
        LetGo();
        EXPECT_LT(Health().health, Health().healthMax) << NameOf(trap);
    }
    EXPECT_LT(widestGap, 0.2f);
    EXPECT_LT(furthestOut, 0.2f);
}

TEST_F(SmashTest, PlayTimeCountsOnlyWhileTheModeIsOpenAndAddsUpOverVisits) {
    // With the 2 seconds spent in Enter this makes 60.5, just past the first minute.
    RunFor(58.5f);
    EXPECT_EQ(EventCount("TIME_MODE_SMASH_001"), 1);
    Smash().Hide();
    RunFor(120);
    EXPECT_EQ(EventCount("TIME_MODE_SMASH_002"), 0);
    Enter();
    // 60.5 + 2 + 57 = 119.5 seconds in the mode, just short of the second minute. The 120 seconds
    // outside must not count.
    RunFor(57);
    EXPECT_EQ(EventCount("TIME_MODE_SMASH_002"), 0);
    RunFor(2);
    EXPECT_EQ(EventCount("TIME_MODE_SMASH_002"), 1);
}

TEST_F(SmashTest, HidingATrapOrACancelledTouchEndsItsDrag) {
    Smash().ShowTrap(TrapName::GMan);
    Frames();
    Grab({1.5f, 3});
    RunFor(1);
    EXPECT_TRUE(Smash().gManControll->IsShooting());
    // The finger is still down here, so the release below reaches a trap that is already hidden.
    // Shooting has to end with the hiding.
    Smash().HideAllTrap();
    LetGo();
    Smash().ShowTrap(TrapName::GMan);
    RunFor(1);
    EXPECT_FALSE(Smash().gManControll->IsShooting());

    const auto& point = *Smash().stickTrapControll->dragPointFingerRigibody2D;
    Smash().ShowTrap(TrapName::Stick);
    Frames();
    Grab({-1.5f, 3});
    EXPECT_FALSE(point.IsDragging());
    LetGo();
    Grab({1.5f, 3});
    EXPECT_TRUE(point.IsDragging());
    // The touch ends without a release, and the drag must not wait for one.
    Input::CancelAll();
    Frames();
    EXPECT_FALSE(point.IsDragging());
}

}  // namespace
}  // namespace wk
