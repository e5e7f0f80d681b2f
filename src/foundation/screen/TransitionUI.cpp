/*
 * Covers the screen with a clip, runs a callback while it is covered and then uncovers it, with
 * input blocked throughout. `Show` plays the clip that the last `Prepare` picked and prepares the
 * next one when it ends, so `Prepare` must run once before the first `Show`.
 */
#include "foundation/screen/TransitionUI.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "foundation/Shortcuts.h"

namespace wk {

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kCoveredAfterSwitch = 0.2f;

}  // namespace

void TransitionUI::Prepare() {
    const Node* chosen = videoClipsTransition.at(static_cast<std::size_t>(Random::Index(videoClipsTransition)));
    for (Node* clip : videoClipsTransition) clip->SetActive(clip == chosen);
    isOpenning = false;
}

void TransitionUI::Show(Callback callbackClose) {
    BlockInput(true);
    isOpenning = true;
    transitionRI->alpha = 0;
    transitionRI->SetActive(true);
    Audio().Stop(TypeAudio::Music);
    PlaySound(Clips().transitionAudioClip);

    // With the default duration of 1, the cover is full at 0.3 s, the callback runs at 1.1 s, the
    // fade-out starts at 1.3 s and input returns at 1.6 s.
    Sequence(*this)
        .Append(Tweens::Fade(*transitionRI, 1, kFadeSeconds).Linear())
        .AppendInterval(durationTrasition - kCoveredAfterSwitch)
        .AppendCallback([callbackClose = std::move(callbackClose)] { Call(callbackClose); })
        .AppendInterval(kCoveredAfterSwitch)
        .Append(Tweens::Fade(*transitionRI, 0, kFadeSeconds).Linear())
        .OnComplete([this] {
            transitionRI->SetActive(false);
            Prepare();
            BlockInput(false);
        });
}

}  // namespace wk
