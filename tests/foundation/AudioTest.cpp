/*
 * Checks how the audio manager shares out its sound players and changes the music. The tests
 * start, pause and stop sounds by kind, let time run, and then look at the sources themselves for
 * clip, volume and play state.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "foundation/Shortcuts.h"
#include "support/TestApp.h"

namespace wk {

namespace {

struct AudioRules : testing::Test, TestApp {
    // Each clip lasts one second, and the timings in the tests rest on that.
    const AudioClip a = AudioClip::FromSamples("a", std::vector<float>(100), 1, 100);
    const AudioClip b = AudioClip::FromSamples("b", std::vector<float>(100), 1, 100);

    AudioRules() {
        Make<AudioManager>();
        Frames();
    }

    static AudioSource& Music() { return *Audio().node().Find("MusicAudioPlayer")->Get<AudioSource>(); }
};

TEST_F(AudioRules, ADelayedSoundPlaysWholeAndThenFreesItsPlayer) {
    int ends = 0;
    AudioPlayer* delayed = Audio().PlayOneShotReturnRef(a, 1, 0.5f, [&] { ++ends; });
    EXPECT_NE(Audio().PlayOneShotReturnRef(b), delayed);
    // The pause holds the delay too. Counted from UnPause, the sound starts at 0.5 s and ends at
    // 1.5 s.
    Audio().Pause(TypeAudio::Sound);
    RunFor(2);
    Audio().UnPause(TypeAudio::Sound);
    RunFor(0.4f);
    EXPECT_FALSE(delayed->audioSource->IsPlaying());
    RunFor(1);
    EXPECT_TRUE(delayed->audioSource->IsPlaying());
    RunFor(0.2f);
    EXPECT_EQ(ends, 1);

    Audio().StateSounds(false);
    EXPECT_EQ(Audio().PlayOneShotReturnRef(b), delayed);
    EXPECT_TRUE(delayed->audioSource->IsMuted());
}

TEST_F(AudioRules, TheMusicEndsOnTheLastPieceAskedFor) {
    PlayMusic(a);
    RunFor(0.5f);
    PlayMusic(b);
    RunFor(0.1f);
    PlayMusic(a);
    RunFor(1);
    EXPECT_EQ(Music().clip, a);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 1);
}

TEST_F(AudioRules, ANewPieceWaitsOnlyForAnOldOneToFadeOut) {
    PlayMusic(a);
    EXPECT_EQ(Music().clip, a);
    EXPECT_TRUE(Music().IsPlaying());

    PlayMusic(b);
    RunFor(0.2f);
    EXPECT_EQ(Music().clip, a);
    EXPECT_LT(Music().Volume(), 0.5f);
    RunFor(0.1f);
    EXPECT_EQ(Music().clip, b);
    EXPECT_FLOAT_EQ(Music().Volume(), 1);

    // With nothing sounding there is no fade to wait for. Each turn asks for the piece not loaded:
    // after Stop that is a, after Pause it is b again.
    for (const auto silence : {&AudioManager::Stop, &AudioManager::Pause}) {
        (Audio().*silence)(TypeAudio::Music);
        PlayMusic(Music().clip == a ? b : a);
        EXPECT_TRUE(Music().IsPlaying());
        EXPECT_FLOAT_EQ(Music().Volume(), 1);
    }
    EXPECT_EQ(Music().clip, b);
}

TEST_F(AudioRules, PauseAndStopHoldDuringAFade) {
    PlayMusic(a);
    RunFor(0.5f);
    PlayMusic(b);
    Audio().Pause(TypeAudio::Music);
    RunFor(1);
    EXPECT_FALSE(Music().IsPlaying());
    Audio().UnPause(TypeAudio::Music);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().clip, b);

    PlayMusic(a);
    // Stopping during the fade must also drop the piece that waits, or it would start by itself
    // once the fade is over.
    Audio().Stop(TypeAudio::Music);
    RunFor(1);
    EXPECT_FALSE(Music().IsPlaying());
    PlayMusic(a);
    RunFor(0.5f);
    EXPECT_TRUE(Music().IsPlaying());
}

}  // namespace

}  // namespace wk
