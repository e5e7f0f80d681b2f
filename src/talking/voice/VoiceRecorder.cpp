/*
 * Supplies the steps of one take: open the microphone, wait for a voice, wait for quiet, cut the
 * clip. A timer renews an idle capture before its buffer is full, and `isRecording` holds that
 * renewal off during a take.
 */
#include "talking/voice/VoiceRecorder.h"

#include "engine/scene/Time.h"
#include "foundation/util/DebugCustom.h"
#include "talking/voice/AudioClipExtension.h"

namespace wk {
namespace {

constexpr char kRefreshTimer[] = "RefreshDetectMicrophone";
/// How long before the buffer wraps the capture is renewed.
constexpr int kRefreshMargin = 10;
constexpr float kVoicePoll = 0.05f;
constexpr float kSilencePoll = 0.02f;
constexpr float kShortestTake = 2;
constexpr float kLongestRest = 30;
/// Samples kept from before the voice was noticed.
constexpr int kLeadIn = 1000;

}  // namespace

void VoiceRecorder::StartDetectMicrophone() {
    if (!detector.hasMicrophone()) return;
    detector.StartDetectMicrophone(lengthClip);
    CancelInvoke(kRefreshTimer);
    // With a 60 second buffer the renewal comes after 50.
    Invoke(kRefreshTimer, static_cast<float>(lengthClip - kRefreshMargin), [this] { RefreshDetectMicrophone(); });
}

void VoiceRecorder::RefreshDetectMicrophone() {
    if (isRecording) return;
    DropCapture();
    StartDetectMicrophone();
}

Routine VoiceRecorder::WaitForVoice() {
    do {
        co_await Seconds(kVoicePoll);
    } while (Loudness() < thresholdStartRecord);
    detector.SetPositionStartRecord();
}

Routine VoiceRecorder::WaitForSilence() {
    co_await Seconds(kShortestTake);
    const double deadline = Time::Now() + kLongestRest;
    for (int quiet = 0; quiet < numberFrameExitDetect && Time::Now() < deadline;) {
        co_await Seconds(kSilencePoll);
        const float loudness = Loudness();
        quiet = loudness < thresholdStopRecord ? quiet + 1 : 0;
        if (quiet > 0) DebugCustom::LogFormat("numberLow: {0}, Loudness: {1}", quiet, loudness);
    }
}

AudioClip VoiceRecorder::FinishTake() {
    using namespace AudioClipExtension;
    CancelInvoke(kRefreshTimer);
    detector.StopMicrophone();
    isRecording = false;
    // The stopped capture is still held, so it can be copied here. A start at 5000 cuts from 4000;
    // one at 500 gives -500, which TrimFromTo raises to 0.
    return TrimSilence(TrimFromTo(detector.microphoneClip(), detector.positionStartRecord - kLeadIn, kToTheEnd),
                       TypeTrim::End);
}

void VoiceRecorder::DropCapture() {
    CancelInvoke(kRefreshTimer);
    detector.StopMicrophone();
    detector.DestroyClipDetect();
}

}  // namespace wk
