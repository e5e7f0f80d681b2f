#pragma once

#include "data/DailyMissionTask.h"

namespace wk {

/// Opens the mode in which the mission is done. False when there is none, or when it refuses and has said why.
bool JumpWithTask(DailyMissionTask task);

}  // namespace wk
