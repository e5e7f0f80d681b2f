/*
 * Checks text formatting, timers, the gain label and the object pool. The timing tests move the
 * app on by set amounts and look at what has fired by then, some with the time scale at 0 to show
 * that the timer runs on real time. The label and pool tests start a second use while a timer of
 * the first is pending, and check that the old timer does not end the new use.
 */
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "foundation/timing/CoroutineEverywhere.h"
#include "foundation/timing/TimingManager.h"
#include "foundation/util/GenericObjectPool.h"
#include "foundation/util/StringExtension.h"
#include "foundation/widgets/CurrencyUpText.h"
#include "support/TestApp.h"

namespace wk {

namespace {

struct Utilities : testing::Test, TestApp {};

/// Counts how often its node has been switched off.
struct DisableCounter : Component {
    int count = 0;

protected:
    void OnDisable() override { ++count; }
};

TEST(StringExtension, ShortensCoins) {
    // Halves go to the even number, so 999.5 gives 1000 and 2.5 gives 2. Digits after the unit are
    // cut, not rounded, and have no leading zero: 1050000 leaves 50 thousands and gives 1M50.
    const std::tuple<double, int, const char*> cases[] = {
        {999.5, 10000, "1000"},   {2.5, 10000, "2"},      {-40, 10000, "-40"}, {9999, 10000, "9999"},
        {10000, 10000, "10K"},    {12345, 10000, "12K3"}, {1050, 1000, "1K"},  {999, 10, "999"},
        {1050000, 10000, "1M50"}, {2000999, 10000, "2M"}};
    for (const auto& [number, threshold, text] : cases)
        EXPECT_EQ(StringExtension::GetCoinFormatShow(number, threshold), text);
}

TEST(StringExtension, TruncatesByCharacters) {
    // The three dots count towards the limit: 8 leaves 5 characters, and the space at the end of
    // "Momo " goes too. A limit of 3 leaves no room for text, so the name stays whole.
    EXPECT_EQ(StringExtension::Truncate("Momo Fuzzpot", 8), "Momo...");
    EXPECT_EQ(StringExtension::Truncate("Đặng Vũ!", 8), "Đặng Vũ!");
    EXPECT_EQ(StringExtension::Truncate("가나다라마바사아자", 8), "가나다라마...");
    EXPECT_EQ(StringExtension::Truncate("Noodle", 3), "Noodle");
    // Channels are clamped to 0 to 1 and cut to a byte: 0.5 * 255 is 127.5, which becomes 7F.
    EXPECT_EQ(ColorTypeConverter::ToRGBHex({2, 0.5f, -1}), "#FF7F00");
}

TEST_F(Utilities, TheTickDropsItsRemainderAndRunsUnderAPause) {
    std::vector<int> tickFrames;
    int frame = 0;
    Make<TimingManager>().callbackNextSecond.Add(&Scenes::Persistent(), [&] { tickFrames.push_back(frame); });
    Time::SetScale(0);
    // Eleven frames make 0.99 s and twelve make 1.08 s. If the 0.08 s were carried over, the
    // second tick would come at frame 23 instead of 24.
    for (frame = 1; frame <= 36; ++frame) app->Tick(0.09f);
    EXPECT_EQ(tickFrames, (std::vector{12, 24, 36}));
}

TEST_F(Utilities, TheSharedRunnerWaitsOnRealTimeAndCanBeStopped) {
    int calls = 0;
    Time::SetScale(0);
    auto& runner = CoroutineEverywhere::Instance();
    runner.WaitingWithSecond(1, [&] { calls += 1; });
    runner.StopCoroutineEverywhere(runner.WaitingWithSecond(1, [&] { calls += 10; }));
    runner.WaitingWithCondition([&] { return calls == 1; }, [&] { calls += 100; });
    RunFor(0.9f);
    EXPECT_EQ(calls, 0);
    RunFor(0.2f);
    // The first wait adds 1, which lets the condition add 100; the stopped wait would have added
    // 10.
    EXPECT_EQ(calls, 101);
}

TEST_F(Utilities, AGainLabelShownAgainOnItsWayEndsTheFirstShowingAndRisesAnew) {
    auto& gain = Make<CurrencyUpText>();
    gain.valueText = &gain.node().AddChild("valueText").Add<Text>();
    auto& disables = gain.node().Add<DisableCounter>();
    const Node& label = gain.valueText->node();
    Frames();

    gain.Show({1, 2}, 1);
    RunFor(0.3f);
    gain.Show({3, 4}, 2);
    // The first showing is ended by switching the node off, so its OnDisable runs before the label
    // rises again.
    EXPECT_EQ(disables.count, 1);
    EXPECT_TRUE(gain.node().IsActive());
    EXPECT_EQ(gain.valueText->PlainText(), "+2 ");
    EXPECT_EQ(gain.node().WorldPosition(), (Vec2{3, 4}));
    EXPECT_EQ(label.position, Vec2{});
    EXPECT_EQ(label.alpha, 1);

    // This is 0.7 s after the first Show, by when the first showing would have ended, so the label
    // must be following the second one.
    RunFor(0.4f);
    EXPECT_TRUE(gain.node().IsActive());
    EXPECT_GT(label.position.y, 20);
    RunFor(0.3f);
    EXPECT_FALSE(gain.node().IsActive());
    EXPECT_EQ(disables.count, 2);
}

TEST_F(Utilities, APoolReusesAndAnOldTimerLeavesTheNextUserAlone) {
    auto& pool = Make<GameobjectPooling>();
    pool.prefab = [](Node& parent) -> Node& { return parent.AddChild(); };
    Node& first = pool.GetObjectInPooling(1);
    Node& second = pool.GetObjectInPooling(1);
    // Moving the node elsewhere checks that its timer also brings it back under the pool.
    second.SetParent(Scenes::Persistent());
    RunFor(0.5f);

    first.SetActive(false);
    EXPECT_EQ(&pool.GetObjectInPooling(), &first);
    // The first node's original timer of 1 s runs out during this second. It was handed out again
    // without a time, so it must stay active.
    RunFor(1);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(second.Parent(), &pool.node());
    EXPECT_EQ(pool.pooling.size(), 2u);
}

}  // namespace

}  // namespace wk
