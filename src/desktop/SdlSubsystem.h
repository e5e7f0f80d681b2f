#pragma once

#include <SDL.h>

namespace wk {

/// Keeps a part of SDL running. False when it could not be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

    explicit operator bool() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

}  // namespace wk
