/*
 * Checks the pet that listens and talks back, along with the clip functions that prepare its
 * voice. The clip tests work on samples alone. The others speak into the fake microphone after
 * `Listen`, pass time, and follow the loop by the animation, the clip in the audio source and
 * whether the microphone is capturing. Anything that interrupts the loop must close the microphone
 * and later let exactly one loop go on.
 */
#include <gtest/gtest.h>

#include "ads/audio/PlayOnController.h"
#include "engine/audio/AudioSource.h"
#include "foundation/popups/EarnCoinsPopup.h"
#include "foundation/popups/NotificationPopup.h"
#include "support/PetApp.h"
#include "talking/shop/ShopTalkingUI.h"
#include "talking/voice/AudioClipExtension.h"
#include "talking/voice/MicroTalkingController.h"
#include "talking/voice/MicroTalkingManager.h"

namespace wk {
namespace {

struct VoiceTest : testing::Test, PetApp {
    static constexpr int kRate = 8000;

    // The voice setting is stored before the launch, so the run starts with it switched on.
    VoiceTest() { SetFlag(DataGame::stateVoiceTalking); }

    static MicroTalkingController& Voice() { return *Screen().microTalkingManager->microTalkingController; }
    // A constant level of 0.2 is sound throughout: one second is 8000 samples with no silence in
    // them.
    void Say(int seconds) { microphone.Say(std::vector<float>(seconds * kRate, 0.2f), kRate); }
    // The extra second lets the listening begin before a test speaks.
    void Listen() {
        Visit(StatusTalking::Game);
        Pass(1);
    }
};

TEST(AudioClipExtension, TrimsWithinTheClip) {
    using namespace AudioClipExtension;
    using Samples = std::vector<float>;
    const auto samples = [](const AudioClip& clip) { return Samples(clip.Samples().begin(), clip.Samples().end()); };
    const AudioClip clip = AudioClip::FromSamples("clip", {0, 1, 0, 2, 0}, 1, 8000);
    // Both ends count and are held within the clip: -3 becomes 0, so samples 0 and 1 remain, and
    // 99 becomes the last index, 4.
    EXPECT_EQ(samples(TrimFromTo(clip, -3, 1)), (Samples{0, 1}));
    EXPECT_EQ(samples(TrimFromTo(clip, 3, 99)), (Samples{2, 0}));
    EXPECT_EQ(samples(TrimSilence(clip, TypeTrim::Start)), (Samples{1, 0, 2, 0}));
    // Only the ends are trimmed. The zero between 1 and 2 stays, so pauses inside speech survive.
    EXPECT_EQ(samples(TrimSilence(clip, TypeTrim::All)), (Samples{1, 0, 2}));
    // A clip of nothing but silence keeps one sample instead of becoming empty.
    EXPECT_EQ(samples(TrimSilence(TrimFromTo(clip, 4, kToTheEnd), TypeTrim::All)), Samples{0});
}

TEST(AudioClipExtension, TriplesTheLoudnessAndHoldsWhatPassesFullScale) {
    using namespace AudioClipExtension;
    using Samples = std::vector<float>;
    // Each sample is raised and held on its own: 0.5 becomes 1.5 and is held at 1, -0.4 becomes
    // -1.2 and is held at -1, while 0.2 still reaches its full 0.6.
    for (const auto& [take, raised] : {std::pair<Samples, Samples>{{0.3f, -0.3f, 0.05f}, {0.9f, -0.9f, 0.15f}},
                                       {{0.5f, -0.4f, 0.2f}, {1, -1, 0.6f}},
                                       {{0, 0}, {0, 0}}}) {
        const AudioClip louder = ChangeVolumnAudioClip(AudioClip::FromSamples("take", take, 1, 8000), 3);
        ASSERT_EQ(louder.Samples().size(), raised.size());
        for (std::size_t i = 0; i < take.size(); ++i) EXPECT_FLOAT_EQ(louder.Samples()[i], raised[i]);
        EXPECT_EQ(louder.Name(), "ChangeVolumnClip");
    }
}

TEST_F(VoiceTest, HearsAfterALongSilenceAndCutsAnEndlessSpeech) {
    Listen();
    // The speech starts only after about a minute of silence, and must still be heard.
    Pass(58);
    Say(50);
    Pass(31);
    EXPECT_EQ(Animation(), "Lang_Nghe");
    Pass(2);
    EXPECT_EQ(Animation(), "Noi");
    // The take is cut at about 32 s although the speech goes on for 50. The microphone is closed
    // during playback, so the pet does not hear itself.
    EXPECT_NEAR(Voice().audioSource->clip.Length(), 32, 0.2);
    EXPECT_FALSE(microphone.IsCapturing());
}

TEST_F(VoiceTest, AGameSoundDropsTheTake) {
    Listen();
    Say(1);
    Pass(1);
    // The take has been heard but not yet played back when this sound starts. It must be dropped,
    // since the microphone would pick up the game's own sound.
    PlaySound(Clips().cryingAudioClip);
    Pass(0.2f);
    EXPECT_FALSE(microphone.IsCapturing());
    Pass(5);
    EXPECT_TRUE(microphone.IsCapturing());
    // Listening has resumed with no clip left to play, so the take was not merely delayed.
    EXPECT_FALSE(Voice().audioSource->clip);
}

TEST_F(VoiceTest, ARefusalEndsItsStepAndLeavesOneLoop) {
    Listen();
    // The refusal comes first at the recording step, as the game is marked as running before
    // anything is said.
    Pet().isPlayingGame = true;
    Say(2);
    Pass(1.5f);
    EXPECT_FALSE(Voice().isRecording);
    Pass(2);

    Pet().isPlayingGame = false;
    Say(1);
    Pass(1);
    // This time the words are already being taken when the game starts, so it is the talking that
    // is refused, and its clip must be cleared.
    Pet().isPlayingGame = true;
    Pass(3);
    EXPECT_FALSE(Voice().isTalking || Voice().audioSource->clip);

    // A second loop would be refused the talking, and would cut the first one's playback.
    Pet().isPlayingGame = false;
    Say(2);
    Pass(4);
    EXPECT_EQ(Animation(), "Noi");
}

TEST_F(VoiceTest, TheMicrophoneIsOpenOnlyWhileListening) {
    Listen();
    // Each pair holds a way to stop the listening and the way back. The pairs run one after
    // another in the same visit, so a resume must restore listening fully or the next pair starts
    // from the wrong state.
    const std::pair<Callback, Callback> pauses[] = {
        {[] { Screen().SelectStatus(StatusTalking::Toilet); }, [] { Screen().SelectStatus(StatusTalking::Game); }},
        {[this] { app->SetFocus(false); }, [this] { app->SetFocus(true); }},
        {[] { ShowMessage("Hello"); }, [] { Game().notificationPopup->Hide(); }},
        {[] { Game().earnCoinsPopup->Show(); }, [] { Game().earnCoinsPopup->Hide(); }},
        {[] { PlayOnController::Instance().callbackStartShow(); },
         [] { PlayOnController::Instance().callbackEndShow(); }},
        // An audio ad that ends under the shop leaves the listener to the shop.
        {[] {
             Pet().shopTalkingUI->Show();
             PlayOnController::Instance().callbackEndShow();
         },
         [] { Pet().shopTalkingUI->Hide(); }},
        // Nor does a popup that closes over the shop, or in the bathroom.
        {[] {
             Pet().shopTalkingUI->Show();
             Game().earnCoinsPopup->Show();
             Game().earnCoinsPopup->Hide();
         },
         [] { Pet().shopTalkingUI->Hide(); }},
        {[] {
             Screen().SelectStatus(StatusTalking::Toilet);
             ShowMessage("Hello");
             Game().notificationPopup->Hide();
         },
         [] { Screen().SelectStatus(StatusTalking::Game); }},
        {[] { Screen().Hide(); }, [] { Pet().Enter(StatusTalking::Game); }}};
    for (const auto& [pause, resume] : pauses) {
        pause();
        Pass(1);
        // A second after the pause nothing may be capturing, even where the pause itself ends with
        // a popup or an ad closing.
        EXPECT_FALSE(microphone.IsCapturing());
        resume();
        Pass(1);
        EXPECT_TRUE(microphone.IsCapturing());
    }
}

TEST_F(VoiceTest, NothingIsCapturedWhileTheSwitchIsHidden) {
    // Set before `Listen` launches the game. The stored voice setting is on, so the hidden switch
    // alone must keep the microphone closed.
    services.remote.values.Set(DataGame::isShowMicroPhoneTalking_FBRemote, 0);
    Listen();
    EXPECT_FALSE(microphone.IsCapturing());
}

}  // namespace
}  // namespace wk
