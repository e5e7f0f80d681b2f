/*
 * Switches the voice listener on or off according to the microphone permission. RequestMicrophone
 * activates it at once when access is granted; otherwise it shows an explanation whose callback
 * asks the system. The answer then leads to ActiveMicro or to Refuse.
 */
#include "talking/voice/MicroTalkingManager.h"

#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/settings/Toggle.h"
#include "foundation/util/DebugCustom.h"
#include "platform/Permissions.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/GameRoomUI.h"
#include "talking/screen/TalkingUI.h"
#include "talking/voice/MicroTalkingController.h"

namespace wk {

void MicroTalkingManager::RequestMicrophone() {
    if (Service<Permissions>().IsGranted(Permissions::kMicrophone)) {
        ActiveMicro();
        return;
    }
    InActiveMicro();
    Game().notificationPopup->ShowWithTextCallback(Translate("INeedAccessMic"), [this] { AskPermission(); });
}

void MicroTalkingManager::AskPermission() {
    Service<Permissions>().Request(Permissions::kMicrophone, [self = Handle(this)](Permissions::Answer answer) {
        // The answer comes later, when this component may be gone.
        if (!self) return;
        if (answer == Permissions::Answer::Granted) {
            self->ActiveMicro();
        } else {
            // A plain denial repeats the text of the explanation; the remaining answers get the
            // one about settings.
            Refuse(answer == Permissions::Answer::Denied ? "INeedAccessMic" : "MicroNotAuthorizedGoToSetting");
        }
    });
}

void MicroTalkingManager::Refuse(std::string_view term) {
    ShowMessage(Translate(term));
    SetFlag(DataGame::stateVoiceTalking, false);
    // The stored flag and the visible toggle must agree, so a refusal turns both off.
    TalkingManager::Instance().talkingUI->gameRoomUI->microDetectToggle->SetStateWithoutClick(false);
}

void MicroTalkingManager::ActiveMicro() {
    // The switch may have been turned off while the question was up.
    if (!TalkingUI::isShowMicroManager()) return;
    DebugCustom::Log("Authorized microphone");
    microTalkingController->node().SetActive(true);
    microTalkingController->detector.FindMicrophone();
}

// Switching the node off runs the controller's OnDisable, which stops the loop and drops the
// capture.
void MicroTalkingManager::InActiveMicro() { microTalkingController->node().SetActive(false); }

}  // namespace wk
