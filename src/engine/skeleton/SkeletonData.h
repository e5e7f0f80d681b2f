#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace wk {

class Json;
struct Picture;

/// A place relative to a bone, in canvas pixels and degrees.
struct Placement {
    Vec2 at;
    float turn = 0;
    Vec2 scale{1, 1};

    Affine ToAffine() const { return Affine::Of(at, turn, scale); }
};

/// A skeleton file (docs/skeletons.md) with every name resolved to an index.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        Affine onBone;
        /// An index into each skin's `pictures`.
        std::size_t picture = 0;
        float alpha = 1;
    };
    struct Skin {
        std::string name;
        /// The setup pose, one entry a bone.
        std::vector<Placement> bones;
        /// Null where this skin shows nothing.
        std::vector<const Picture*> pictures;
    };
    enum class Channel { Move, Turn, Scale, Alpha, Picture };
    struct Key {
        float time = 0;
        /// A single number is in x.
        Vec2 value;
        std::size_t picture = 0;
        Ease ease = Ease::InOutSine;
    };
    /// Times in tracks and events are fractions of the animation's duration.
    struct Track {
        Channel channel = Channel::Move;
        /// A bone or a slot, by the channel.
        std::size_t target = 0;
        float period = 1;
        float delay = 0;
        std::vector<Key> keys;
    };
    struct NamedEvent {
        float time = 0;
        std::string name;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
        std::vector<NamedEvent> events;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    /// The file skeletons/<name>.json, read once a run. Throws, naming the file, when it is missing or unsound.
    static const SkeletonData& Get(std::string_view name);
    static SkeletonData Parse(const Json& json);
};

/// Where in a list of bones, slots, skins or animations the one of that name stands.
template <class T>
std::optional<std::size_t> IndexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) return index;
    }
    return std::nullopt;
}

}  // namespace wk
