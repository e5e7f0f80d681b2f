#pragma once

#include <span>
#include <string>
#include <vector>

namespace wk {

/// Captures one channel into a buffer that starts as zeros and wraps round. One capture runs at a time.
class Microphone {
public:
    /// In samples a second; both are 0 for a device that takes any rate.
    struct RateCaps {
        int min = 0;
        int max = 0;
    };

    virtual ~Microphone() = default;

    virtual std::vector<std::string> Devices() = 0;
    virtual RateCaps Caps(const std::string& /*device*/) { return {}; }
    /// Replaces a running capture. False when the device cannot be opened.
    virtual bool Start(const std::string& device, int seconds, int rate) = 0;
    virtual void End() = 0;
    /// Where the next sample goes; 0 while no capture runs.
    virtual int Position() = 0;
    /// The whole buffer. It outlasts `End`, until the next `Start`.
    virtual std::span<const float> Samples() = 0;
};

class NoMicrophone final : public Microphone {
public:
    std::vector<std::string> Devices() override { return {}; }
    bool Start(const std::string&, int, int) override { return false; }
    void End() override {}
    int Position() override { return 0; }
    std::span<const float> Samples() override { return {}; }
};

}  // namespace wk
