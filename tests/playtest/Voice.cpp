/*
 * Produces one-channel float samples at kRate, either by decoding a WAV file and converting it
 * through an SDL audio stream or by computing a 440 Hz sine.
 */
#include "playtest/Voice.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "playtest/Script.h"

namespace wk::Voice {

std::vector<float> ReadWav(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // A lambda, so that SDL_GetError is read at the moment of the throw and names the call that
    // failed.
    const auto failure = [&] { return Failure("cannot read " + file.string() + ": " + SDL_GetError()); };
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw failure();
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(bytes, SDL_FreeWAV);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, kRate), SDL_FreeAudioStream);
    if (!stream || SDL_AudioStreamPut(stream.get(), wav.get(), static_cast<int>(size)) != 0) throw failure();
    // The converter may hold back the last samples while it waits for more input; without the
    // flush the size taken next could miss the tail.
    SDL_AudioStreamFlush(stream.get());
    const int available = SDL_AudioStreamAvailable(stream.get());
    std::vector<float> samples(available / sizeof(float));
    SDL_AudioStreamGet(stream.get(), samples.data(), available);
    return samples;
}

std::vector<float> Hum(double seconds, double peak) {
    constexpr double kStep = 2 * std::numbers::pi * 440 / kRate;
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    // The phase advances before each sine, so the first sample is sin(kStep), not zero.
    for (double phase = 0; float& sample : samples) sample = static_cast<float>(peak * std::sin(phase += kStep));
    return samples;
}

}  // namespace wk::Voice
