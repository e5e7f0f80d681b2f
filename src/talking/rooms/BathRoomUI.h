#pragma once

#include "engine/scene/Component.h"

namespace wk {

class AudioPlayer;
class EventTrigger;
class TriggerToObject;

/// The bathroom: the soap covers the pet in foam, and the shower washes it off.
class BathRoomUI : public Component {
public:
    struct Tool {
        EventTrigger* trigger = nullptr;
        /// Its picture while it lies in the room.
        Node* imageObject = nullptr;
        /// Follows the finger, and is on only while held.
        TriggerToObject* triggerToObject = nullptr;
    };

    Tool soapController;
    Tool showerController;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Wire(const Tool& tool, const char* usedEvent);
    void Lather(Node& spot);

    AudioPlayer* showerAP = nullptr;
    AudioPlayer* soapAP = nullptr;
};

}  // namespace wk
