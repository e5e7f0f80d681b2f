/*
 * Checks the playing position of an AudioSource against simulated time, through pauses, loops and
 * the hiding of its node.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace wk {
namespace {

struct AudioSourceTest : testing::Test, TestApp {
    AudioSource& source = Make<AudioSource>();
    // 200 samples in 2 channels at 100 per second last one second.
    AudioClip second = AudioClip::FromSamples("second", std::vector<float>(200), 2, 100);
};

TEST_F(AudioSourceTest, RunsOutOnRealTimeLessItsPauses) {
    // Playback has to go on although game time stands still.
    Time::SetScale(0);
    source.Play(second);
    RunFor(0.5f);
    source.Pause();
    RunFor(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 0.5f, 0.01f);

    source.UnPause();
    RunFor(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopWrapsUntilItsNodeIsDeactivated) {
    source.loop = true;
    source.Play(second);
    source.SetTime(0.75f);
    // 0.75 + 2.5 = 3.25, so the clip wraps three times and stops at 0.25.
    RunFor(2.5f);
    EXPECT_NEAR(source.GetTime(), 0.25f, 0.01f);

    source.node().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace wk
