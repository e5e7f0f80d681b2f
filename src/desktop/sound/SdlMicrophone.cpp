/*
 * Records mono float samples from one capture device at a time. SDL queues them, and Position,
 * Samples and End move that queue into the buffer before they go on. End leaves the buffer alone,
 * so a recording can still be read after the device is closed.
 */
#include "desktop/sound/SdlMicrophone.h"

#include <array>

namespace wk {
namespace {

constexpr const char* kDefaultDevice = "Default microphone";
constexpr int kCapture = 1;
constexpr int kBlockSamples = 512;

}  // namespace

void SdlMicrophone::SetSuspended(bool isSuspended) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, isSuspended);
}

std::vector<std::string> SdlMicrophone::Devices() {
    // SDL can answer with a negative count when it cannot list the devices, which is treated like
    // none.
    const int count = sdl_ ? SDL_GetNumAudioDevices(kCapture) : 0;
    if (count <= 0) return {};
    std::vector<std::string> names{kDefaultDevice};
    for (int index = 0; index < count; ++index) {
        if (const char* name = SDL_GetAudioDeviceName(index, kCapture)) names.emplace_back(name);
    }
    return names;
}

bool SdlMicrophone::Start(const std::string& device, int seconds, int rate) {
    End();
    const SDL_AudioSpec format{.freq = rate, .format = AUDIO_F32SYS, .channels = 1, .samples = kBlockSamples};
    // A null name asks for the default device; a null result format makes SDL convert to the one
    // requested.
    device_ = SDL_OpenAudioDevice(device == kDefaultDevice ? nullptr : device.c_str(), kCapture, &format, nullptr, 0);
    buffer_ = CaptureBuffer(seconds, rate);
    // SDL opens a device paused, so it has to be started.
    SetSuspended(false);
    return device_ != 0;
}

void SdlMicrophone::End() {
    if (device_ == 0) return;
    TakeQueuedSamples();
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

int SdlMicrophone::Position() {
    TakeQueuedSamples();
    return device_ != 0 ? buffer_.Position() : 0;
}

std::span<const float> SdlMicrophone::Samples() {
    TakeQueuedSamples();
    return buffer_.Samples();
}

void SdlMicrophone::TakeQueuedSamples() {
    if (device_ == 0) return;
    std::array<float, kBlockSamples> block{};
    // A queue of 1300 samples comes out as 512, 512 and 276; then 0 bytes end the loop.
    while (const Uint32 bytes = SDL_DequeueAudio(device_, block.data(), sizeof block)) {
        for (const float sample : std::span(block).first(bytes / sizeof(float))) buffer_.Push(sample);
    }
}

}  // namespace wk
