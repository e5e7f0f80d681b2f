/*
 * Plays clips through the real mixer with a dummy driver and decides from the mixed bytes whether
 * anything would be heard. A callback on the mixer's thread notes sound and counts blocks, while
 * the test's thread changes a voice and waits for further blocks. The two threads share just the
 * two atomics.
 */
#include "desktop/sound/SdlAudio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/App.h"
#include "engine/audio/AudioClip.h"
#include "platform/Microphone.h"
#include "support/FakeClock.h"
#include "support/MemoryFiles.h"

namespace wk {
namespace {

/// Listens to what the mixer sends to a device that plays nothing.
class SdlAudioTest : public testing::Test {
public:
    // The members are built before this body runs and destroyed after the destructor's, so the
    // callback is attached only while the mixer is open.
    SdlAudioTest() { Mix_SetPostMix(Listen, this); }
    ~SdlAudioTest() override { Mix_SetPostMix(nullptr, nullptr); }

    bool IsHeard() {
        constexpr int kBlocksToSettle = 2;
        constexpr int kBlocksToListen = 8;
        // Blocks mixed around the last change may still carry the old sound, so two are let pass
        // before the flag is cleared and eight more are judged.
        AwaitBlocks(kBlocksToSettle);
        isHeard_ = false;
        AwaitBlocks(kBlocksToListen);
        return isHeard_;
    }

    // Has to stand before the audio member, because the driver is chosen when the device is
    // opened.
    SDL_bool hasDriver = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlAudio audio{"assets"};
    MemoryFiles files;
    FakeClock clock;
    NoMicrophone microphone;
    App app{{.files = files, .clock = clock, .audio = audio, .microphone = microphone, .assets = "assets"}};

private:
    static void Listen(void* self, Uint8* bytes, int size) {
        auto& test = *static_cast<SdlAudioTest*>(self);
        // The flag is set before the block is counted, so whoever sees the new count also sees the
        // sound of that block. A silent block consists of zeros.
        if (std::any_of(bytes, bytes + size, [](Uint8 byte) { return byte != 0; })) test.isHeard_ = true;
        ++test.blocks_;
    }
    void AwaitBlocks(int count) const {
        for (const int last = blocks_ + count; blocks_ < last;)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    std::atomic<bool> isHeard_ = false;
    std::atomic<int> blocks_ = 0;
};

TEST_F(SdlAudioTest, EveryKindOfClipIsHeardUntilMutedSuspendedOrStopped) {
    ASSERT_TRUE(audio.IsOpen());
    // Music, an effect and generated samples are each covered. The last has 8000 samples at 16000
    // a second, just half a second, so it needs the loop to last through the checks.
    for (const AudioClip& clip : {AudioClip::Load("music/home"), AudioClip::Load("sfx/shower"),
                                  AudioClip::FromSamples("loud", std::vector(8000, 3.0f), 1, 16000)}) {
        SCOPED_TRACE(clip.Name());
        const auto voice = audio.Play(clip, {.volume = 0, .loop = true, .fromSeconds = clip.Length() / 2});
        EXPECT_FALSE(IsHeard());
        audio.SetVolume(voice, 1);
        // The volume is raised while suspended, so silence here comes from the suspension alone.
        audio.SetSuspended(true);
        EXPECT_FALSE(IsHeard());
        audio.SetSuspended(false);
        EXPECT_TRUE(IsHeard());
        audio.Stop(voice);
        EXPECT_FALSE(IsHeard());
    }
}

TEST_F(SdlAudioTest, ASecondPieceOfMusicDoesNotEndTheFirst) {
    ASSERT_TRUE(audio.IsOpen());
    audio.Play(AudioClip::Load("music/home"), {});
    // Stopping the second piece must leave the first one playing.
    audio.Stop(audio.Play(AudioClip::Load("music/weakBGM"), {}));
    EXPECT_TRUE(IsHeard());
}

}  // namespace
}  // namespace wk
