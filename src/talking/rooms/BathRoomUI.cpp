#include "talking/rooms/BathRoomUI.h"

#include "engine/input/EventTrigger.h"
#include "foundation/Shortcuts.h"
#include "foundation/view/FingerController.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/BubbleInTalking.h"
#include "talking/rooms/TriggerToObject.h"

namespace wk {
namespace {

/// A player that has finished may have been given another sound since.
bool IsPlaying(const AudioPlayer* player, const AudioClip& clip) { return player && player->IsBusyWith(clip); }

void Silence(AudioPlayer*& player, const AudioClip& clip) {
    if (IsPlaying(player, clip)) player->Stop();
    player = nullptr;
}

}  // namespace

void BathRoomUI::Start() {
    Wire(soapController, DataGame::fbUSE_SOAP);
    soapController.triggerToObject->triggerEnterCallback.Add(this, &BathRoomUI::Lather);

    Wire(showerController, DataGame::fbUSE_SHOWER);
    showerController.triggerToObject->triggerEnterCallback.Add(
        this, [](Node&) { TalkingManager::Instance().HideAllBubble(); });
    showerController.trigger->onDown.Add(
        this, [this](const Touch&) { showerAP = Audio().PlayLoopSound(Clips().showerAudioClip); });
    showerController.trigger->onUp.Add(this, [this](const Touch&) { Silence(showerAP, Clips().showerAudioClip); });
}

void BathRoomUI::OnDisable() { Silence(soapAP, Clips().soapAudioClip); }

void BathRoomUI::Wire(const Tool& tool, const char* usedEvent) {
    tool.trigger->onDown.Add(this, [tool](const Touch& touch) {
        Node& held = tool.triggerToObject->node();
        tool.imageObject->SetActive(false);
        held.SetWorldPosition(touch.position);
        held.SetActive(true);
        FingerController::Instance().fingerUpdatecallback.Add(&held,
                                                              [&held](Vec2 finger) { held.SetWorldPosition(finger); });
    });
    tool.trigger->onUp.Add(this, [tool, usedEvent](const Touch&) {
        FingerController::Instance().fingerUpdatecallback.Remove(&tool.triggerToObject->node());
        tool.triggerToObject->node().SetActive(false);
        tool.imageObject->SetActive(true);
        LogEvent(usedEvent);
    });
}

void BathRoomUI::Lather(Node& spot) {
    BubbleInTalking& bubble = *spot.Get<BubbleInTalking>();
    if (bubble.isShowing) return;
    TalkingManager::Instance().ShowBubble(bubble);
    bubble.Show();
    if (!IsPlaying(soapAP, Clips().soapAudioClip)) soapAP = Audio().PlayOneShotReturnRef(Clips().soapAudioClip);
}

}  // namespace wk
