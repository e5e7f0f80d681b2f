/*
 * Makes clips from two sources: an index of baked sounds, looked up by name, and raw samples
 * handed in by the caller. The data is fixed on construction and shared by all copies, and
 * equality compares that shared pointer, so two clips built from equal samples still differ.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <stdexcept>

#include "engine/core/RunState.h"
#include "engine/store/Assets.h"

namespace wk {

struct AudioClip::Library {
    using Clips = std::map<std::string, AudioClip, std::less<>>;

    Clips clips = Assets::Load("audio/index.json", [](const Json& index) {
        Clips all;
        for (const auto& [name, entry] : index.Members()) {
            // The length comes from the index, so a baked clip can be timed without being decoded.
            all.emplace(name, AudioClip(Data{.name = name, .length = entry["seconds"].Float(), .isBaked = true}));
        }
        return all;
    });
};

AudioClip::AudioClip(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

AudioClip AudioClip::Load(std::string_view name) {
    const auto& clips = RunState<Library>().clips;
    const auto found = clips.find(name);
    if (found == clips.end()) throw std::runtime_error("there is no sound \"" + std::string(name) + '"');
    return found->second;
}

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels, int frequency) {
    if (channels <= 0 || frequency <= 0) throw std::invalid_argument("a clip needs channels and a frequency");
    // A frame is one sample for each channel: 96000 samples in 2 channels are 48000 frames, or 1
    // second at 48000. An incomplete last frame adds no length.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    return AudioClip(Data{.name = std::move(name),
                          .length = static_cast<float>(frames) / static_cast<float>(frequency),
                          .samples = std::move(samples),
                          .channels = channels,
                          .frequency = frequency});
}

// An empty clip reads from one static record, so the accessors can return references without a
// null check.
const AudioClip::Data& AudioClip::Get() const {
    static const Data kNone;
    return data_ ? *data_ : kNone;
}

}  // namespace wk
