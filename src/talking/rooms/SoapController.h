#pragma once

#include "talking/rooms/HeldTool.h"

namespace wk {

class AudioPlayer;
class TriggerToObject;

/// The soap in the hand. Where it passes over the pet, foam rises.
class SoapController : public HeldTool {
public:
    /// Its targets are the spots of foam.
    TriggerToObject* triggerToObject = nullptr;

    /// Stops the lathering sound, which otherwise plays to its end.
    void Silence();

protected:
    void Awake() override;

private:
    void Lather(Node& spot);

    AudioPlayer* soapAP = nullptr;
};

}  // namespace wk
