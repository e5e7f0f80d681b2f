/*
 * Raises foam on each hidden spot the soap comes to touch. The trigger reports the touch, Lather
 * shows the bubble and starts the sound unless it is still playing, and Silence cuts that sound
 * short.
 */
#include "talking/rooms/SoapController.h"

#include "foundation/Shortcuts.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/BubbleInTalking.h"
#include "talking/rooms/TriggerToObject.h"

namespace wk {
namespace {

/// A player that has finished may have been given another sound since.
bool IsPlaying(const AudioPlayer* player) { return player && player->IsBusyWith(Clips().soapAudioClip); }

}  // namespace

void SoapController::Awake() { triggerToObject->triggerEnterCallback.Add(this, &SoapController::Lather); }

void SoapController::Lather(Node& spot) {
    // Each target of triggerToObject must carry a BubbleInTalking.
    BubbleInTalking& bubble = *spot.Get<BubbleInTalking>();
    if (bubble.isShowing) return;
    TalkingManager::Instance().ShowBubble(bubble);
    bubble.Show();
    if (!IsPlaying(soapAP)) soapAP = Audio().PlayOneShotReturnRef(Clips().soapAudioClip);
}

void SoapController::Silence() {
    if (IsPlaying(soapAP)) soapAP->Stop();
    soapAP = nullptr;
}

}  // namespace wk
