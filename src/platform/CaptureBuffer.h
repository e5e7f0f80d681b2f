/*
 * A ring of samples that overwrites its oldest once full; `Position` is the next slot to be
 * written.
 */
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace wk {

/// The looping buffer behind a microphone.
class CaptureBuffer {
public:
    CaptureBuffer() = default;
    // Two seconds at a rate of 16,000 make 32,000 samples, all zero at first.
    CaptureBuffer(int seconds, int rate) : samples_(static_cast<std::size_t>(seconds) * rate) {}

    void Push(float sample) {
        // A default-built buffer has no slot to write to.
        if (samples_.empty()) return;
        samples_[position_] = sample;
        if (++position_ == samples_.size()) position_ = 0;
    }
    int Position() const { return static_cast<int>(position_); }
    std::span<const float> Samples() const { return samples_; }

private:
    std::vector<float> samples_;
    std::size_t position_ = 0;
};

}  // namespace wk
