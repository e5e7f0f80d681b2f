/*
 * Holds at most one looping player: Play creates it or resumes it, ignoring the clip in that case,
 * until Stop lets it go.
 */
#include "battle/smash/traps/TrapSounds.h"

#include "foundation/Shortcuts.h"

namespace wk {

void TrapLoop::Play(const AudioClip& clip) {
    if (player_) {
        player_->UnPause();
    } else {
        player_ = Audio().PlayLoopSound(clip);
    }
}

void TrapLoop::Pause() {
    if (player_) player_->Pause();
}

void TrapLoop::Stop() {
    if (player_) std::exchange(player_, nullptr)->Stop();
}

}  // namespace wk
