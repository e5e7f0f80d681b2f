/*
 * Checks the life of nodes, components, scenes and routines, frame by frame. Recorder writes down
 * the order of its lifecycle calls, and the routines count their steps in variables of the test.
 * Those are passed by reference, so they have to live as long as the routine runs.
 */
#include <gtest/gtest.h>

#include "engine/scene/Singleton.h"
#include "engine/ui/Canvas.h"
#include "support/TestApp.h"

namespace wk {
namespace {

struct SceneTest : testing::Test, TestApp {};

struct Recorder : Component {
    std::string log;

    void Awake() override { log += "awake "; }
    void OnEnable() override { log += "enable "; }
    void Start() override { log += "start "; }
    void Update() override { log += "update "; }
    void OnDisable() override { log += "disable "; }
};

struct Lone : Singleton<Lone> {};

// The step is counted after each wait, so the first one comes after a full second. The loop has no
// end of its own and has to be stopped from outside.
Routine Count(int& steps, TimeBase base) {
    for (;; ++steps) co_await (base == TimeBase::Game ? Seconds(1) : RealSeconds(1));
}

Routine HideOwnNode(Node& node, int& steps) {
    co_await NextFrame();
    node.SetActive(false);
    node.SetActive(true);
    ++steps;
    co_await NextFrame();
    ++steps;
}

Routine WaitThenCount(const bool& isGo, int& steps) {
    co_await Until([&] { return isGo; });
    co_await Count(steps, TimeBase::Game);
}

TEST_F(SceneTest, AComponentWakesWhenFirstShownAndStartsOnce) {
    Node& parent = Scenes::Persistent().AddChild();
    parent.SetActive(false);
    auto& recorder = parent.AddChild().Add<Recorder>();
    Frames();
    // The node's own flag is set even though its hidden parent keeps it from waking.
    EXPECT_TRUE(recorder.node().IsActive());
    EXPECT_EQ(recorder.log, "");

    for (int round = 0; round < 2; ++round) {
        parent.SetActive(true);
        Frames();
        parent.SetActive(false);
        Frames();
    }
    EXPECT_EQ(recorder.log, "awake enable start update disable enable update disable ");
}

TEST_F(SceneTest, TheFirstSingletonStaysAndEndsWithItsSceneOrTheRun) {
    Scenes::Register("Level", [](Node& root) {
        root.AddChild("first").Add<Lone>();
        root.AddChild("second").Add<Lone>();
    });
    Scenes::Load("Level");
    Frames();
    EXPECT_EQ(Lone::Instance().node().name, "first");
    // The later singleton gives up its whole node, not just the component.
    EXPECT_EQ(Scenes::Root().Find("second"), nullptr);

    Scenes::Unload("Level");
    EXPECT_EQ(Lone::Find(), nullptr);
    Make<Lone>();
    Restart();
    EXPECT_EQ(Lone::Find(), nullptr);
}

TEST_F(SceneTest, ASceneBesideOthersWakesTheFrameAfterItIsBuilt) {
    Recorder* recorder = nullptr;
    Scenes::Register("Level", [](Node& root) { root.AddChild("first").Add<Recorder>(); });
    Scenes::Register("Extra", [&](Node& root) { recorder = &root.AddChild("second").Add<Recorder>(); });
    Scenes::Load("Level");
    Frames();
    EXPECT_TRUE(Scenes::IsLoaded("Level"));

    Scenes::LoadAdditive("Extra");
    Frames();
    ASSERT_NE(recorder, nullptr);
    // The first frame builds the scene and the second wakes it, and until then it does not count
    // as loaded.
    EXPECT_EQ(recorder->log, "");
    EXPECT_FALSE(Scenes::IsLoaded("Extra"));
    Frames();
    EXPECT_EQ(recorder->log, "awake enable start update ");
    EXPECT_TRUE(Scenes::IsLoaded("Extra"));

    Scenes::LoadAdditive("Extra");
    Frames(2);
    // The builder has pointed recorder at the new copy, which has had one update. Find returns the
    // older copy, whose three updates show that it kept running.
    EXPECT_EQ(recorder->log, "awake enable start update ");
    EXPECT_EQ(Scenes::Root().Find("second")->Get<Recorder>()->log, "awake enable start update update update ");

    Scenes::Unload("Extra");
    // Each call removes one copy, so two are needed here.
    Scenes::Unload("Extra");
    Scenes::LoadAdditive("Extra");
    Frames();
    // The scene is built but not yet awake at this point, and the unload must keep it from
    // appearing later.
    Scenes::Unload("Extra");
    Frames(2);
    EXPECT_FALSE(Scenes::IsLoaded("Extra"));
    EXPECT_EQ(Scenes::Root().Find("second"), nullptr);
}

TEST_F(SceneTest, OnlyRealWaitsAndNothingOnAHiddenNodeGoOnUnderAPause) {
    int game = 0, real = 0, calls = 0;
    auto& owner = Make<Component>();
    owner.StartRoutine(Count(game, TimeBase::Game));
    owner.StartRoutine(Count(real, TimeBase::Real));
    owner.InvokeRepeating("tick", 0.5f, 1, [&] { ++calls; });
    RunFor(1);
    Time::SetScale(0);
    RunFor(2);
    // The repeating call fires at 0.5 and would fire next at 1.5 of game time, so the pause holds
    // it at 1. The real-time routine gains two steps meanwhile.
    EXPECT_EQ(std::tuple(game, real, calls), std::tuple(1, 3, 1));

    Time::SetScale(1);
    owner.node().SetActive(false);
    RunFor(2);
    // Hiding the node ends both routines but not the repeating call, which fires at 1.5 and 2.5
    // and reaches 3. Destroying the node ends that too.
    EXPECT_EQ(std::tuple(game, real, calls), std::tuple(1, 3, 3));
    owner.node().Destroy();
    RunFor(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(SceneTest, ARoutineThatHidesItsNodeRunsOnlyToItsNextWait) {
    int steps = 0;
    auto& owner = Make<Component>();
    const RoutineHandle routine = owner.StartRoutine(HideOwnNode(owner.node(), steps));
    Frames(5);
    // Showing the node again at once does not save the routine: the code up to the next wait still
    // runs, and nothing after it.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, StoppingARoutineStopsTheOneItWaitsIn) {
    bool isGo = false;
    int steps = 0;
    const RoutineHandle routine = Make<Component>().StartRoutine(WaitThenCount(isGo, steps));
    RunFor(2);
    isGo = true;
    RunFor(2.5f);
    routine.Stop();
    RunFor(2);
    // The count starts when isGo is set, so 2.5 seconds give two steps. Stopping the outer routine
    // has to end the inner one as well, or there would be more.
    EXPECT_EQ(steps, 2);
}

TEST_F(SceneTest, ALookupSeesComponentsAddedAfterItAndUnitsFollowTheNearestMarker) {
    Node& canvas = Scenes::Persistent().AddChild("canvas");
    Node& world = canvas.AddChild("world").AddChild("deeper");
    EXPECT_EQ(world.Get<Recorder>(), nullptr);
    const Recorder& recorder = world.Add<Recorder>();
    // The earlier lookup found nothing, and that result must not be remembered once the component
    // is added.
    EXPECT_EQ(world.Get<Recorder>(), &recorder);
    EXPECT_EQ(world.Get<Component>(), &recorder);

    EXPECT_EQ(PixelSizeAt(world), 1 / kPixelsPerUnit);
    canvas.Add<PixelUnits>();
    EXPECT_EQ(PixelSizeAt(world), 1);
    world.Parent()->Add<WorldUnits>();
    // The marker on the parent is nearer than the one on the canvas, so it decides for world,
    // while the canvas keeps its own.
    EXPECT_EQ(PixelSizeAt(world), 1 / kPixelsPerUnit);
    EXPECT_EQ(PixelSizeAt(canvas), 1);
}

TEST_F(SceneTest, AReparentedNodeKeepsItsPlaceInTheWorld) {
    Node& box = Scenes::Persistent().AddChild("box", {2, 1});
    box.SetScale(4);
    box.rotation = 90;
    Node& node = Scenes::Persistent().AddChild("node", {2, 3});
    node.SetParent(box);
    // The node lies (0, 2) from the box. Turned back by 90 degrees that is (2, 0), and divided by
    // the scale of 4 it is (0.5, 0).
    EXPECT_LT(Distance(node.position, {0.5f, 0}), 1e-5f);
    EXPECT_LT(Distance(node.WorldScale(), {1, 1}), 1e-5f);
    EXPECT_EQ(node.WorldRotation(), 0);

    const Affine boxToWorld = box.ToWorld();
    EXPECT_EQ(node.ToWorld(box, boxToWorld).origin, node.ToWorld().origin);
    EXPECT_LT(Distance(node.RectIn(box).max, {0.5f, 0}), 1e-5f);
}

}  // namespace
}  // namespace wk
