#pragma once

#include "talking/hitmouse/MouseBase.h"

namespace wk {

/// Hops to a neighbouring lane once on its way.
class MouseChangeLine : public MouseBase {
public:
    static constexpr char kChangeTag[] = "Box";

    void Spawn(Vec2 pointSpawn, int lane) override;

protected:
    void OnTrigger(const Node& trigger) override;

private:
    bool isChangeLined_ = false;
};

}  // namespace wk
