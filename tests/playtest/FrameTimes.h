#pragma once

#include <functional>
#include <vector>

#include "engine/core/Json.h"

namespace wk {

/// How long each of a run of frames took, in real time.
class FrameTimes {
public:
    void Measure(const std::function<void()>& update, const std::function<void()>& draw);
    Json Summary() const;

private:
    std::vector<double> updates_;
    std::vector<double> frames_;
};

double ResidentMegabytes();
/// What the allocator has handed out and not had back, unlike the resident size, which keeps what it freed.
double HeapMegabytes();

}  // namespace wk
