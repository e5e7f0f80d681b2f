/*
 * Connects the soap and shower pictures to the tools they stand for. A press hides the picture and
 * picks up the tool, and the release reverses this and logs the use. The shower also has a looping
 * sound that lasts as long as the press.
 */
#include "talking/rooms/BathRoomUI.h"

#include "engine/input/EventTrigger.h"
#include "foundation/Shortcuts.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/ShowerController.h"
#include "talking/rooms/SoapController.h"

namespace wk {
namespace {

// The lambdas keep references and a bare pointer, so the picture, the tool and the event text must
// outlive these handlers.
void Wire(EventTrigger& trigger, Node& picture, HeldTool& tool, const char* usedEvent) {
    trigger.onDown.Add(&tool, [&picture, &tool](const Touch& touch) {
        picture.SetActive(false);
        tool.PickUp(touch.position);
    });
    trigger.onUp.Add(&tool, [&picture, &tool, usedEvent](const Touch&) {
        tool.PutDown();
        picture.SetActive(true);
        LogEvent(usedEvent);
    });
}

}  // namespace

void BathRoomUI::Start() {
    const TalkingManager& pet = TalkingManager::Instance();
    Wire(*soapTrigger, *soapImageObject, *pet.soapController, DataGame::fbUSE_SOAP);
    Wire(*showerTrigger, *showerImageObject, *pet.showerController, DataGame::fbUSE_SHOWER);
    showerTrigger->onDown.Add(this,
                              [this](const Touch&) { showerAP = Audio().PlayLoopSound(Clips().showerAudioClip); });
    showerTrigger->onUp.Add(this, [this](const Touch&) {
        // The player may have moved on to another sound, which must not be cut off.
        if (showerAP && showerAP->IsBusyWith(Clips().showerAudioClip)) showerAP->Stop();
        showerAP = nullptr;
    });
}

/// The room or the mode is left.
void BathRoomUI::OnDisable() { TalkingManager::Instance().soapController->Silence(); }

}  // namespace wk
