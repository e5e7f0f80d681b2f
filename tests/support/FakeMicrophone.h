#pragma once

#include "platform/CaptureBuffer.h"
#include "platform/Microphone.h"

namespace wk {

/// A microphone in a quiet room, which hears what a test says as the test lets time pass.
class FakeMicrophone final : public Microphone {
public:
    bool isPluggedIn = true;

    /// Starts saying this now, in place of anything unsaid.
    void Say(std::vector<float> samples, int rate) {
        voice_ = std::move(samples);
        voiceRate_ = rate;
        voiceTime_ = 0;
    }
    void Advance(double seconds) {
        if (IsCapturing()) {
            for (; captured_ < seconds; captured_ += 1.0 / rate_) buffer_.Push(SoundAt(voiceTime_ + captured_));
            captured_ -= seconds;
        }
        voiceTime_ += seconds;
    }
    bool IsCapturing() const { return rate_ > 0; }

    std::vector<std::string> Devices() override {
        return isPluggedIn ? std::vector<std::string>{"Test microphone"} : std::vector<std::string>{};
    }
    bool Start(const std::string&, int seconds, int rate) override {
        if (!isPluggedIn) return false;
        buffer_ = CaptureBuffer(seconds, rate);
        rate_ = rate;
        captured_ = 0;
        return true;
    }
    void End() override { rate_ = 0; }
    int Position() override { return IsCapturing() ? buffer_.Position() : 0; }
    std::span<const float> Samples() override { return buffer_.Samples(); }

private:
    /// No real room is ever exactly silent.
    static constexpr float kHum = 0.0001f;

    float SoundAt(double time) const {
        const auto index = static_cast<std::size_t>(time * voiceRate_);
        return index < voice_.size() ? voice_[index] : kHum;
    }

    CaptureBuffer buffer_;
    int rate_ = 0;
    double captured_ = 0;
    std::vector<float> voice_;
    int voiceRate_ = 0;
    double voiceTime_ = 0;
};

}  // namespace wk
