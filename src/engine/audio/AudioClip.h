#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

/// A sound, cheap to copy. The default one is no clip: it is false, has no length and plays nothing.
class AudioClip {
public:
    AudioClip() = default;

    /// A baked clip such as "sfx/tapButton"; throws when there is none of that name.
    static AudioClip Load(std::string_view name);
    /// From interleaved samples. Those beyond -1..1 are kept, and clipped only when heard.
    static AudioClip FromSamples(std::string name, std::vector<float> samples, int channels, int frequency);

    explicit operator bool() const { return data_ != nullptr; }
    /// Two loads of one name are the same clip.
    friend bool operator==(const AudioClip&, const AudioClip&) = default;

    const std::string& Name() const { return Get().name; }
    /// In seconds.
    float Length() const { return Get().length; }
    bool IsBaked() const { return Get().isBaked; }

    // A baked clip is decoded by the device alone, and has none of these three.
    std::span<const float> Samples() const { return Get().samples; }
    int Channels() const { return Get().channels; }
    int Frequency() const { return Get().frequency; }

private:
    struct Data {
        std::string name;
        float length = 0;
        bool isBaked = false;
        std::vector<float> samples;
        int channels = 0;
        int frequency = 0;
    };
    struct Library;

    explicit AudioClip(Data data);
    const Data& Get() const;

    std::shared_ptr<const Data> data_;
};

}  // namespace wk
