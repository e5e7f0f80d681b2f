#pragma once

#include "desktop/SdlSubsystem.h"
#include "platform/CaptureBuffer.h"
#include "platform/Microphone.h"

namespace wk {

/// The desktop's capture devices. None is opened before the game asks to listen.
class SdlMicrophone final : public Microphone {
public:
    ~SdlMicrophone() override { End(); }

    /// Nothing is captured while suspended.
    void SetSuspended(bool isSuspended);

    /// The first is the one the desktop has chosen as its default.
    std::vector<std::string> Devices() override;
    bool Start(const std::string& device, int seconds, int rate) override;
    void End() override;
    int Position() override;
    std::span<const float> Samples() override;

private:
    void TakeQueuedSamples();

    SdlSubsystem sdl_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
    CaptureBuffer buffer_;
};

}  // namespace wk
