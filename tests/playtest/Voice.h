#pragma once

#include <filesystem>
#include <vector>

/// One channel of samples to say into the microphone.
namespace wk::Voice {

inline constexpr int kRate = 44100;

std::vector<float> ReadWav(const std::filesystem::path& file);
std::vector<float> Hum(double seconds, double peak);

}  // namespace wk::Voice
