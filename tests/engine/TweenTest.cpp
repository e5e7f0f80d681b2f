/*
 * Checks tweens by letting app time run and reading the values they leave on one node. Sequences,
 * ids, speed-based paths and loops go through the running app, while the easing curves are sampled
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "support/TestApp.h"

namespace wk {
namespace {

struct TweenTest : testing::Test, TestApp {
    Node& node = Scenes::Persistent().AddChild();
};

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderFromWhereTheLastEnded) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(node.position.x); };
    // The second move must take its start, 4, when its step begins: at 2.5 s it is halfway, at 6.
    // A start taken at creation would give 4 there.
    Sequence(node)
        .Append(Tweens::LocalMoveX(node, 4, 1))
        .Join(Tweens::Fade(node, 0, 0.5f))
        .AppendCallback(look)
        .AppendInterval(1)
        .Append(Tweens::LocalMoveX(node, 8, 1).Linear())
        .OnComplete(look);
    RunFor(2.5f);
    EXPECT_NEAR(node.position.x, 6, 1e-3f);
    EXPECT_EQ(node.alpha, 0);
    RunFor(1);
    EXPECT_EQ(seen, (std::vector<float>{4, 8}));
}

TEST_F(TweenTest, CompletingEndsItOnceEvenWhilePausedOrFromItsOwnCallback) {
    int completions = 0;
    Tweens::LocalMoveX(node, 3, 1).SetId("slide").OnComplete([&] {
        // Completing again from inside the callback must not call it a second time.
        ++completions;
        Tweens::Complete("slide");
    });
    Tweens::Pause("slide");
    RunFor(2);
    EXPECT_EQ(node.position.x, 0);
    Tweens::Complete("slide");
    RunFor(2);
    EXPECT_EQ(node.position.x, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AStepThatKillsItsSequenceStopsTheRest) {
    bool isReached = false;
    // Both callbacks are due at the same moment, so the kill has to take effect within one update.
    Sequence(node)
        .AppendCallback([] { Tweens::Kill("steps"); })
        .AppendCallback([&] { isReached = true; })
        .SetId("steps");
    RunFor(1);
    EXPECT_FALSE(isReached);
}

TEST_F(TweenTest, SpeedBasedMovesAndPathsTakeAsLongAsTheWayIs) {
    // The way is 6 long, so speed 2 takes 3 s: halfway at 1.5 and over by 3.1.
    const Tween move = Tweens::Path(node, {{3, 0}, {6, 0}}, 2).SpeedBased().Linear();
    RunFor(1.5f);
    EXPECT_NEAR(node.position.x, 3, 1e-2f);
    RunFor(1.6f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_NEAR(node.position.x, 6, 1e-4f);
}

TEST_F(TweenTest, YoyosAndPunchesComeBack) {
    Tweens::LocalMoveY(node, 1, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tweens::PunchScale(node, 0.5f, 1, 1);
    RunFor(0.5f);
    EXPECT_NEAR(node.position.y, 1, 1e-3f);
    EXPECT_NEAR(node.scale.x, 1.5f, 1e-3f);
    RunFor(0.6f);
    EXPECT_EQ(node.position.y, 0);
    EXPECT_EQ(node.scale.x, 1);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Ease::Step jumps by nature, so the loop stops before it; a curve declared after it would not
    // be covered.
    for (int kind = 0; kind < static_cast<int>(Ease::Step); ++kind) {
        const auto at = [kind](int step) { return Evaluate(static_cast<Ease>(kind), static_cast<float>(step) / 1000); };
        for (int step = 1; step <= 1000; ++step) ASSERT_NEAR(at(step), at(step - 1), 0.02f) << kind << " at " << step;
    }
}

}  // namespace
}  // namespace wk
