/*
 * Turns crash reporting on through the platform's service suite when `Init` is called.
 */
#pragma once

#include "engine/core/RunState.h"
#include "engine/scene/Component.h"
#include "platform/ServiceSuite.h"

namespace wk {

class FirebaseCrashlytics : public Component {
public:
    void Init() { Service<ServiceSuite>().EnableCrashReporting(); }
};

}  // namespace wk
