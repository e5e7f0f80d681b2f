/*
 * Works out the pose of a skeleton at one moment. `SetToSetup` fills it from a skin, `Apply` lays
 * the tracks of an animation over it, and `BlendTowards` shifts its bones to those of another
 * pose. Moves, turns and scales build on what is there, so the pose needs `SetToSetup` again
 * before the next moment is applied.
 */
#include "engine/skeleton/SkeletonPose.h"

namespace wk {
namespace {

using Key = SkeletonData::Key;

// Progress 0.6 with period 0.25 gives 0.6 - 2 * 0.25 = 0.1. A time before the delay wraps into the
// round before: -0.1 becomes 0.15. A time equal to the period is kept, so a track of period 1 ends
// on its last key.
float TimeInTrack(const SkeletonData::Track& track, float progress) {
    const float time = progress - track.delay;
    return time >= 0 && time <= track.period ? time : time - std::floor(time / track.period) * track.period;
}

// The easing is that of the key being approached. `Apply` passes a `to` that is later than `time`
// and a `from` that is not, so the divisor is above zero.
Vec2 Interpolate(const Key& from, const Key& to, float time) {
    return Lerp(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
}

}  // namespace

void SkeletonPose::SetToSetup(const SkeletonData& data, const SkeletonData::Skin& skin) {
    bones = skin.bones;
    slots.resize(data.slots.size());
    for (std::size_t index = 0; index < slots.size(); ++index) slots[index] = {data.slots[index].picture};
}

void SkeletonPose::Apply(const SkeletonData::Animation& animation, float progress) {
    for (const SkeletonData::Track& track : animation.tracks) {
        const float time = TimeInTrack(track, progress);
        const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
        const bool hasBegun = next != track.keys.begin();
        // Before the first key its value already holds, and after the last key that one's value
        // stays.
        const Key& last = hasBegun ? *(next - 1) : *next;
        const Vec2 value = hasBegun && next != track.keys.end() ? Interpolate(last, *next, time) : last.value;
        switch (track.channel) {
            case SkeletonData::Channel::Move: bones[track.target].at += value; break;
            case SkeletonData::Channel::Turn: bones[track.target].turn += value.x; break;
            case SkeletonData::Channel::Scale: bones[track.target].scale = bones[track.target].scale * value; break;
            // Alpha replaces what was there, and the clamp catches easings that overshoot.
            case SkeletonData::Channel::Alpha: slots[track.target].alpha = Clamp01(value.x); break;
            case SkeletonData::Channel::Picture:
                // Until the first key is reached the slot keeps the picture it had.
                if (hasBegun) slots[track.target].picture = last.picture;
                break;
        }
    }
}

// Slots stay as they are. `other` needs at least as many bones as this pose.
void SkeletonPose::BlendTowards(const SkeletonPose& other, float weight) {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        Placement& bone = bones[index];
        const Placement& target = other.bones[index];
        bone.at = Lerp(bone.at, target.at, weight);
        bone.turn += DeltaAngle(bone.turn, target.turn) * weight;
        bone.scale = Lerp(bone.scale, target.scale, weight);
    }
}

}  // namespace wk
