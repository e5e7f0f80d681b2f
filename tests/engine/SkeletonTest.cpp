/*
 * Checks skeletal animation from the parsing of a JSON rig to the pose and draw list it yields.
 * The fixture hands one small rig to a component in a test app. The tests then either set a track
 * time and apply the pose directly, or let app time run and read angles, followers and a log of
 * callbacks. The last test damages the same rig text one place at a time.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/gfx/DrawList.h"
#include "engine/skeleton/BoneDriver.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/TestApp.h"

namespace wk {
namespace {

// Positions come out at 192 to one world unit, so the hand sits 1 unit from the arm.
// RefusesUnsoundFiles edits this text by exact fragments, first match only, so spacing and order
// matter.
constexpr char kArm[] = R"({
  "bones": [{"name": "arm", "at": [0, 192]}, {"name": "hand", "parent": "arm", "at": [192, 0]}],
  "slots": [{"name": "arm"}, {"name": "tail", "bone": "arm"}],
  "skins": {"default": {"sheet": "body/default"},
            "Long": {"sheet": "body/dino", "bones": {"hand": {"at": [384, 0]}}},
            "Bare": {"pictures": {"arm": ""}}},
  "animations": {
    "Lift": {"duration": 1, "tracks": {"arm.turn": [[0, 0], [1, 90, "linear"]]}, "events": [[0, "Go"], [0.5, "Half"]]},
    "SlowLift": {"extends": "Lift", "duration": 2},
    "Wave": {"duration": 1, "tracks": {"arm.turn": {"swing": [0, 40], "repeat": 2, "delay": 0.1}}}}})";

struct SkeletonTest : testing::Test, TestApp {
    SkeletonData data = SkeletonData::Parse(Json::Parse(kArm));
    SkeletonAnimation& skeleton = Make<SkeletonAnimation>();
    std::string log;

    SkeletonTest() { skeleton.SetSkeleton(data); }

    TrackEntry& Logged(TrackEntry& entry) {
        entry.onEvent.Add(&skeleton, [this](std::string_view name) { log.append(name).append(" "); });
        entry.onComplete.Add(&skeleton, [this] { log += "complete "; });
        entry.onInterrupt.Add(&skeleton, [this] { log += "interrupt "; });
        return entry;
    }
    float ArmAngle() const { return AngleOf(skeleton.BoneToWorld("arm").x); }
};

TEST_F(SkeletonTest, SamplesKeysThroughStretchingRepeatsAndDelays) {
    // Lift holds its last key at 3 since it does not loop. SlowLift spreads the same keys over 2
    // s, so 0.5 is a quarter: 22.5 degrees. Wave fits two swings of 0.5 s after a delay of 0.1, so
    // it peaks at 0.1 + 0.25 = 0.35 and at 0.85.
    const std::tuple<const char*, float, float> cases[] = {{"Lift", 0.5f, 45},        {"Lift", 3, 90},
                                                           {"SlowLift", 0.5f, 22.5f}, {"Wave", 0.35f, 40},
                                                           {"Wave", 0.85f, 40},       {"Wave", 0.1f, 0}};
    for (const auto& [name, time, angle] : cases) {
        skeleton.SetAnimation(name, false).trackTime = time;
        skeleton.Apply();
        EXPECT_NEAR(ArmAngle(), angle, 0.01f) << name << " at " << time;
    }
}

TEST_F(SkeletonTest, RaisesEventsEveryRoundAndQueuesAfterTheRound) {
    // At double speed 0.6 s is track time 1.2, one round and the second Go. At 0.9 s it is 1.8,
    // past Half but short of the round's end at 2, so Wave still waits.
    Logged(skeleton.SetAnimation("Lift", true)).timeScale = 2;
    RunFor(0.6f);
    skeleton.AddAnimation("Wave", true);
    RunFor(0.3f);
    EXPECT_EQ(log, "Go Half complete Go Half ");
    EXPECT_EQ(skeleton.AnimationName(), "Lift");
    RunFor(0.2f);
    EXPECT_EQ(skeleton.AnimationName(), "Wave");
}

TEST_F(SkeletonTest, TellsWhoWaitsExactlyOnceWhenReplacedOrSwitchedOff) {
    const Wait done = Logged(skeleton.SetAnimation("Wave", false)).Done();
    Logged(skeleton.AddAnimation("Wave", false));
    Frames();
    EXPECT_FALSE(done.condition());
    // Replacing the track interrupts both the playing entry and the queued one, hence two words in
    // the log.
    Logged(skeleton.SetAnimation("Wave", false));
    EXPECT_TRUE(done.condition());
    EXPECT_EQ(std::exchange(log, ""), "interrupt interrupt ");

    skeleton.node().SetActive(false);
    skeleton.node().SetActive(true);
    RunFor(2);
    skeleton.SetEmptyAnimation();
    EXPECT_EQ(log, "interrupt ");
}

TEST_F(SkeletonTest, AListenerMayStartTheNextAnimationWhichFadesIn) {
    // The lift ends at 1 s on 90 degrees; half of the one-second fade to the empty animation
    // leaves 45.
    skeleton.SetAnimation("Lift", false).onComplete.Add(&skeleton, [this] { skeleton.SetEmptyAnimation(1); });
    RunFor(1.5f);
    EXPECT_NEAR(ArmAngle(), 45, 3);
}

TEST_F(SkeletonTest, SkinsFallBackHideAndMoveBones) {
    EXPECT_EQ(data.skins[0].pictures, (std::vector<const Picture*>{Pictures::Get("body/default/arm"), nullptr}));
    EXPECT_EQ(data.skins[1].pictures, (std::vector{Pictures::Get("body/dino/arm"), Pictures::Get("body/dino/tail")}));
    EXPECT_EQ(data.skins[2].pictures[0], nullptr);

    const Node& hand = skeleton.AddFollower("hand");
    skeleton.SetSkin("Long");
    Frames();
    EXPECT_EQ(hand.WorldPosition(), Vec2(2, 1));
}

TEST_F(SkeletonTest, ADrivenBoneCarriesItsChildrenWhateverTheAnimationSays) {
    skeleton.node().SetScale(0.5f);
    skeleton.SetAnimation("Wave", true);
    const Node& hand = skeleton.AddFollower("hand");
    Node& driver = Scenes::Persistent().AddChild("driver", {3, 3});
    driver.rotation = 90;
    driver.Add<BoneDriver>(skeleton, "arm");
    Frames(10);
    // The arm follows the driver to (3, 3), turned by 90 degrees; the hand's 1 unit is halved by
    // the node's scale and points up.
    EXPECT_LT(Distance(hand.WorldPosition(), {3, 3.5f}), 0.001f);
}

TEST_F(SkeletonTest, OutOfViewItPlaysOnUnposedAndIsPosedBeforeItIsDrawnAgain) {
    // Collecting the draw list also poses a skeleton that has come back into view, so calling this
    // can change the bones.
    const auto isDrawn = [this] {
        return std::ranges::any_of(CollectDrawList(),
                                   [this](const DrawItem& item) { return item.graphic == &skeleton; });
    };
    const Node& hand = skeleton.AddFollower("hand");
    skeleton.node().drawBounds = Rect::Around({}, {2, 2});
    skeleton.node().position = {100, 0};
    skeleton.SetAnimation("Lift", false);
    Frames();
    EXPECT_FALSE(isDrawn());
    const Vec2 handBefore = hand.WorldPosition();
    const float angleBefore = ArmAngle();
    RunFor(0.5f);
    EXPECT_EQ(ArmAngle(), angleBefore);
    EXPECT_FALSE(isDrawn());
    EXPECT_EQ(hand.WorldPosition(), handBefore);

    skeleton.node().position = {};
    EXPECT_TRUE(isDrawn());
    EXPECT_NEAR(ArmAngle(), 45, 2);
    EXPECT_NE(hand.WorldPosition(), handBefore);
    RunFor(0.25f);
    EXPECT_NEAR(ArmAngle(), 67.5f, 2);
}

TEST_F(SkeletonTest, RefusesUnsoundFiles) {
    // Among the faults are a bone that is its own parent, an animation extending itself, keys out
    // of time order and a key without a value. Each edit leaves valid JSON, so the refusal comes
    // from SkeletonData::Parse.
    const std::pair<std::string, std::string> faults[] = {{R"("parent": "arm")", R"("parent": "hand")"},
                                                          {R"("name": "tail")", R"("name": "halo")"},
                                                          {R"("extends": "Lift")", R"("extends": "SlowLift")"},
                                                          {"arm.turn", "arm.spin"},
                                                          {"[[0, 0], [1,", "[[2, 0], [1,"},
                                                          {"[[0, 0], [1,", "[[0], [1,"},
                                                          {R"("duration": 1,)", ""}};
    for (const auto& [sound, broken] : faults) {
        std::string text = kArm;
        const Json json = Json::Parse(text.replace(text.find(sound), sound.size(), broken));
        EXPECT_THROW(SkeletonData::Parse(json), JsonError) << broken;
    }
}

}  // namespace
}  // namespace wk
