#pragma once

#include "engine/scene/Component.h"

namespace wk {

class MicroTalkingController;

/// The voice listener. The controller lies under it, and is on only while the player allows the microphone.
class MicroTalkingManager : public Component {
public:
    MicroTalkingController* microTalkingController = nullptr;

    /// Explains first when the permission has yet to be asked for.
    void RequestMicrophone();
    void ActiveMicro();
    void InActiveMicro();

private:
    void AskPermission();
    static void Refuse(std::string_view term);
};

}  // namespace wk
