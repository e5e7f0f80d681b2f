#pragma once

#include "engine/scene/Component.h"

namespace wk {

class AudioPlayer;
class EventTrigger;

/// The bathroom: the soap covers the pet in foam, and the shower washes it off.
/// A press on a tool's picture takes the tool up, and the end of that touch puts it back.
class BathRoomUI : public Component {
public:
    EventTrigger* soapTrigger = nullptr;
    EventTrigger* showerTrigger = nullptr;
    /// The tools' pictures while they lie in the room.
    Node* soapImageObject = nullptr;
    Node* showerImageObject = nullptr;

protected:
    void Start() override;
    void OnDisable() override;

private:
    AudioPlayer* showerAP = nullptr;
};

}  // namespace wk
