#pragma once

#include <string>

#include "engine/skeleton/SkeletonAnimation.h"

namespace wk {

/// Takes a bone over whenever its node is shown.
class BoneDriver : public Component {
public:
    BoneDriver(SkeletonAnimation& skeleton, std::string bone) : skeleton_(skeleton), bone_(std::move(bone)) {}

protected:
    void OnEnable() override { skeleton_.Drive(bone_, node()); }

private:
    SkeletonAnimation& skeleton_;
    std::string bone_;
};

}  // namespace wk
