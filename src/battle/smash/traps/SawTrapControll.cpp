/*
 * Turns the blade through physics at a steady rate, held or not, while its noise follows the hold.
 */
#include "battle/smash/traps/SawTrapControll.h"

#include "engine/physics/Rigidbody2D.h"
#include "foundation/Shortcuts.h"

namespace wk {

void SawTrapControll::StartDrag() { sawAP_.Play(Clips().sawAudioClip); }

void SawTrapControll::FixedUpdate() { rbSaw->MoveRotation(rbSaw->Rotation() + revSpeed * Time::kFixedStep); }

}  // namespace wk
