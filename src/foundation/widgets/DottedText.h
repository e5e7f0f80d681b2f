#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace wk {

class Text;

/// Shows the term with no dot, one, two and three, over and over, on real time.
Routine CycleDots(Text& label, std::string term, float secondsPerStep);

}  // namespace wk
