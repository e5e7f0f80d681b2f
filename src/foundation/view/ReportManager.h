#pragma once

#include "data/InformationProject.h"
#include "engine/scene/Node.h"
#include "engine/scene/Singleton.h"

namespace wk {

/// Keeps the debug content below its node out of sight unless the project's debug switch is on.
class ReportManager : public Singleton<ReportManager> {
protected:
    void Awake() override {
        if (Claim()) node().SetActive(Project().showDebugLog);
    }
};

}  // namespace wk
