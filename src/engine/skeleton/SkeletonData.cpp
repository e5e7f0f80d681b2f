/*
 * Turns the JSON of a skeleton into SkeletonData, where names have become indices, and keeps the
 * result for the run. `Get` looks in the run's map and on a miss loads the file through `Parse`,
 * which hands the JSON to a Reader used once. The Reader takes bones, slots, animations and skins
 * in that order, because slots name bones, tracks name both, and skins start from the bones' setup
 * pose. Picture names met on the way are numbered in one list and looked up skin by skin at the
 * end. A name that cannot be resolved ends the read with a JsonError.
 */
#include "engine/skeleton/SkeletonData.h"

#include <array>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/RunState.h"
#include "engine/gfx/Picture.h"
#include "engine/store/Assets.h"

namespace wk {
namespace {

using Channel = SkeletonData::Channel;

template <class T>
struct Named {
    std::string_view name;
    T value;
};

constexpr auto kChannels = std::to_array<Named<Channel>>({{"move", Channel::Move},
                                                          {"turn", Channel::Turn},
                                                          {"scale", Channel::Scale},
                                                          {"alpha", Channel::Alpha},
                                                          {"picture", Channel::Picture}});
constexpr auto kEases = std::to_array<Named<Ease>>({{"smooth", Ease::InOutSine},
                                                    {"linear", Ease::Linear},
                                                    {"in", Ease::InQuad},
                                                    {"out", Ease::OutQuad},
                                                    {"back", Ease::OutBack},
                                                    {"step", Ease::Step}});

// Returns a position, which serves both the constant tables and the lists still being filled. If a
// name occurs twice, the first one counts.
template <class List>
std::size_t Require(const List& items, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    if (found == items.end()) throw JsonError(fmt::format("there is no {} \"{}\"", kind, name));
    return static_cast<std::size_t>(found - items.begin());
}

// Fields that the JSON lacks keep the fallback's value, so a skin can change `turn` alone and
// leave the rest of a bone's setup as it was.
Placement ReadPlacement(const Json& json, const Placement& fallback = {}) {
    return {json.Get("at", fallback.at), json.Get("turn", fallback.turn), json.Get("scale", fallback.scale)};
}

/// Null for a picture that a skin hides, nothing for one that neither skin has.
std::optional<const Picture*> FindPicture(std::string name, const Json& skin, const Json* defaultSkin) {
    // The skin goes first and its rename carries over to the default skin. With sheet "fox" and
    // "hat" renamed to "cap", this tries "fox/cap", then "cap" by the default skin's own renames
    // and sheet.
    for (const Json* source : {&skin, defaultSkin}) {
        if (!source) break;
        if (const Json* renames = source->Find("pictures")) name = renames->Get(name, name);
        // An empty name stops the search before the default skin can supply a picture, which is
        // how a rename hides one.
        if (name.empty()) return nullptr;
        const bool isWhole = name.find('/') != std::string::npos;
        if (const Picture* found = Pictures::Find(isWhole ? name : source->Get("sheet", "") + "/" + name)) return found;
    }
    return std::nullopt;
}

class Reader {
public:
    explicit Reader(const Json& json) : json_(json) {}

    SkeletonData Read() && {
        for (const Json& bone : json_["bones"].Items()) ReadBone(bone);
        for (const Json& slot : json_["slots"].Items()) ReadSlot(slot);
        if (const Json* animations = json_.Find("animations")) {
            for (const auto& [name, animation] : animations->Members()) {
                data_.animations.push_back(ReadAnimation(name, animations->Members().size()));
            }
        }
        for (const auto& [name, skin] : json_["skins"].Members()) ReadSkin(name, skin);
        if (data_.skins.empty()) throw JsonError("there is no skin");
        // This has to come last: slots and picture keys have filled `pictureNames_` by now, and
        // the skins exist to take the results. The rising order makes `skin.pictures[index]`
        // belong to `pictureNames_[index]`.
        for (std::size_t index = 0; index < pictureNames_.size(); ++index) ResolvePicture(index);
        return std::move(data_);
    }

private:
    void ReadBone(const Json& json) {
        SkeletonData::Bone bone{json["name"].String()};
        // The search covers the bones read so far, so a parent must stand before its children in
        // the file.
        if (const Json* parent = json.Find("parent")) bone.parent = Require(data_.bones, parent->String(), "bone");
        data_.bones.push_back(std::move(bone));
        setupPose_.push_back(ReadPlacement(json));
    }

    void ReadSlot(const Json& json) {
        const std::string& name = json["name"].String();
        data_.slots.push_back({.name = name,
                               .bone = Require(data_.bones, json.Get("bone", name), "bone"),
                               .onBone = ReadPlacement(json).ToAffine(),
                               .picture = PictureIndex(json.Get("picture", name)),
                               .alpha = json.Get("alpha", 1.0f)});
    }

    void ReadSkin(const std::string& name, const Json& json) {
        // Copying the whole setup pose gives the skin a placement for each bone, including those
        // it doesn't mention.
        SkeletonData::Skin skin{name, setupPose_};
        if (const Json* bones = json.Find("bones")) {
            for (const auto& [bone, placement] : bones->Members()) {
                Placement& setup = skin.bones[Require(data_.bones, bone, "bone")];
                setup = ReadPlacement(placement, setup);
            }
        }
        data_.skins.push_back(std::move(skin));
    }

    void ResolvePicture(std::size_t index) {
        const Json& skins = json_["skins"];
        bool isKnown = false;
        for (SkeletonData::Skin& skin : data_.skins) {
            const auto picture = FindPicture(pictureNames_[index], skins[skin.name], skins.Find("default"));
            skin.pictures.push_back(picture.value_or(nullptr));
            // A hidden picture counts as known, since its optional holds a null pointer. A skin
            // that lacks a picture which another skin has gets null without an error.
            isKnown |= picture.has_value();
        }
        if (!isKnown) throw JsonError(fmt::format("no skin has the picture \"{}\"", pictureNames_[index]));
    }

    // Reads the base first and lays this animation's own parts over it. `depthLeft` starts at the
    // number of animations and drops by one a level: among 3 animations a chain of 3 gets down to
    // 1 and passes, while a circle reaches 0 and throws instead of recursing without end.
    SkeletonData::Animation ReadAnimation(const std::string& name, std::size_t depthLeft) {
        if (depthLeft == 0) throw JsonError(fmt::format("\"{}\" extends itself", name));
        const Json& json = json_["animations"][name];
        const Json* base = json.Find("extends");
        auto animation = base ? ReadAnimation(base->String(), depthLeft - 1) : SkeletonData::Animation{};
        animation.name = name;
        animation.duration = json.Get("duration", animation.duration);
        // Checked before tracks and events, which divide by it. Inherited times are already
        // fractions, so they stretch with a new duration: a key at 0.5 s of a 1 s base comes at 1
        // s when this animation lasts 2 s.
        if (animation.duration <= 0) throw JsonError(fmt::format("\"{}\" needs a duration", name));
        if (const Json* tracks = json.Find("tracks")) {
            for (const auto& [path, track] : tracks->Members()) AddTrack(animation, path, track);
        }
        if (const Json* events = json.Find("events")) {
            // The list replaces the inherited events as a whole, while inherited tracks give way
            // one at a time in `AddTrack`.
            animation.events.clear();
            for (const Json& event : events->Items()) {
                animation.events.push_back({Item(event, 0).Float() / animation.duration, Item(event, 1).String()});
            }
        }
        return animation;
    }

    void AddTrack(SkeletonData::Animation& animation, std::string_view path, const Json& json) {
        // The last dot divides the path, so "arm.left.turn" is the channel "turn" of the bone
        // "arm.left".
        const std::size_t dot = path.rfind('.');
        SkeletonData::Track track{kChannels[Require(kChannels, path.substr(dot + 1), "channel")].value};
        const bool isOfSlot = track.channel == Channel::Alpha || track.channel == Channel::Picture;
        const std::string_view target = path.substr(0, dot);
        track.target = isOfSlot ? Require(data_.slots, target, "slot") : Require(data_.bones, target, "bone");
        ReadKeys(track, json, animation.duration);
        // `SkeletonPose::Apply` searches the keys by halves and reads one without checking for an
        // empty list, so both conditions must hold. Equal times are allowed and make a sudden
        // jump.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &SkeletonData::Key::time)) {
            throw JsonError(fmt::format("{} of \"{}\" needs keys in order of time", path, animation.name));
        }
        std::erase_if(animation.tracks, [&track](const SkeletonData::Track& inherited) {
            return inherited.channel == track.channel && inherited.target == track.target;
        });
        animation.tracks.push_back(std::move(track));
    }

    void ReadKeys(SkeletonData::Track& track, const Json& json, float duration) {
        if (json.IsObject()) {
            // The period is a fraction of the animation: "repeat" 4 gives 0.25. The delay is
            // written in seconds and becomes a fraction as well.
            track.period = 1 / json.Get("repeat", 1.0f);
            track.delay = json.Get("delay", 0.0f) / duration;
            if (const Json* swing = json.Find("swing")) {
                const Vec2 from = SwingEnd(Item(*swing, 0));
                // The swing ends where it began, so its rounds join without a jump. A period of
                // 0.25 puts the keys at 0, 0.125 and 0.25.
                track.keys = {{0, from}, {track.period / 2, SwingEnd(Item(*swing, 1))}, {track.period, from}};
                return;
            }
        }
        for (const Json& key : (json.IsObject() ? json["keys"] : json).Items()) {
            track.keys.push_back(ReadKey(key, track.channel, duration));
        }
    }

    // A picture key is [time, name], a move or scale key [time, x, y], and a turn or alpha key
    // [time, x]. All but picture keys may end with the name of an easing; without it the default
    // of `Key` stays. A time of 0.3 s in an animation of 1.2 s becomes 0.25.
    SkeletonData::Key ReadKey(const Json& json, Channel channel, float duration) {
        SkeletonData::Key key{Item(json, 0).Float() / duration};
        if (channel == Channel::Picture) {
            key.picture = PictureIndex(Item(json, 1).String());
            return key;
        }
        key.value.x = Item(json, 1).Float();
        if (channel == Channel::Move || channel == Channel::Scale) key.value.y = Item(json, 2).Float();
        const Json& last = json.Items().back();
        if (last.IsString()) key.ease = kEases[Require(kEases, last.String(), "easing")].value;
        return key;
    }

    std::size_t PictureIndex(const std::string& name) {
        const auto index = static_cast<std::size_t>(std::ranges::find(pictureNames_, name) - pictureNames_.begin());
        // A new name takes the old size as its index, which is where it is then appended. Slots
        // and keys with the same name share one index.
        if (index == pictureNames_.size()) pictureNames_.push_back(name);
        return index;
    }

    // Accepts 5, [5] or [5, 8]. A lone number goes into x with y at 0, and a list of one is
    // unwrapped by a second call.
    static Vec2 SwingEnd(const Json& json) {
        if (json.IsNumber()) return {json.Float(), 0};
        return json.Items().size() == 1 ? SwingEnd(Item(json, 0)) : json.Vector();
    }

    static const Json& Item(const Json& list, std::size_t index) {
        if (index >= list.Items().size()) throw JsonError(list.Dump() + " is too short");
        return list.Items()[index];
    }

    const Json& json_;
    SkeletonData data_;
    std::vector<Placement> setupPose_;
    std::vector<std::string> pictureNames_;
};

struct LoadedSkeletons {
    std::map<std::string, SkeletonData, std::less<>> byName;
};

}  // namespace

// The entry is added after the load has succeeded, so a failed read leaves nothing behind and the
// next call tries again. Adding to a std::map moves no entries, so references handed out earlier
// stay good.
const SkeletonData& SkeletonData::Get(std::string_view name) {
    auto& loaded = RunState<LoadedSkeletons>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    return loaded.emplace(name, Assets::Load(fmt::format("skeletons/{}.json", name), Parse)).first->second;
}

SkeletonData SkeletonData::Parse(const Json& json) { return Reader(json).Read(); }

}  // namespace wk
