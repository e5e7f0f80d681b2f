#pragma once

#include "talking/voice/VoiceRecorder.h"

namespace wk {

/// Listens, and has the pet say back what it heard. The microphone is open only while this is live.
class MicroTalkingController : public VoiceRecorder {
public:
    bool isTalking = false;
    /// Waited once, before the first cycle.
    float secondWaitStartRecord = 0;

    /// Stops whatever runs and, while live, listens afresh.
    void HandleResetTalking();
    void StopTalking();

protected:
    void OnEnable() override;
    void OnDisable() override { StopTalking(); }
    void OnApplicationFocus(bool hasFocus) override;

private:
    void StartRecordLoop();
    Routine RecordLoop();
    /// Drops the take when the game makes a sound, which the pet would otherwise repeat.
    Routine CheckSound();

    RoutineHandle recordLoop_;
    RoutineHandle soundCheck_;
};

}  // namespace wk
