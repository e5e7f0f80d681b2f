#pragma once

// The widget kit: every screen is made of these.
#include "scenes/kit/Basics.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Screens.h"
