/*
 * Moves named keyframe clips through time and writes the sampled values into nodes. Play picks a
 * clip and poses it at time zero; Update then advances the time, poses again, and loops or goes on
 * to the next state. The clip pointer is also the playing flag: while it is null, Update touches
 * no node.
 */
#include "engine/anim/Animator.h"

namespace wk {
namespace {

// Needs at least one key, in order of time. With keys at 1 and 3 seconds, time 2 gives the share
// 0.5, which the later key's ease then bends. The key found is strictly later than `time`, so the
// division is never by zero, even where two keys share a time.
float Sample(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe& last = *(next - 1);
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

void Apply(Node& node, Property property, float value) {
    switch (property) {
        case Property::X: node.position.x = value; break;
        case Property::Y: node.position.y = value; break;
        case Property::Scale: node.SetScale(value); break;
        case Property::ScaleX: node.scale.x = value; break;
        case Property::ScaleY: node.scale.y = value; break;
        case Property::Rotation: node.rotation = value; break;
        case Property::Alpha: node.alpha = Clamp01(value); break;
        case Property::Active: node.SetActive(value >= 0.5f); break;
    }
}

}  // namespace

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) length = std::max(length, track.keys.back().time);
    return length;
}

void Animator::Play(std::string_view state) {
    const auto found = clips.find(state);
    if (found == clips.end()) return;
    state_ = found->first;
    // Points into `clips`, so the entry must not be erased while it plays.
    clip_ = &found->second;
    time_ = 0;
    Pose();
}

float Animator::ClipLength(std::string_view state) const {
    const auto found = clips.find(state);
    return found == clips.end() ? 0 : found->second.Length();
}

void Animator::OnEnable() {
    if (!clip_) Play(defaultState);
}

void Animator::OnDisable() { clip_ = nullptr; }

void Animator::Update() {
    if (!clip_) return;
    const AnimationClip& clip = *clip_;
    const float length = clip.Length();
    time_ += Time::Delta(timeBase) * speed;
    // The remainder is kept: 2.3 seconds in a clip of 2 goes on at 0.3. A length of 0 is left out
    // because `fmod` would give NaN.
    if (clip.loops && length > 0) time_ = std::fmod(time_, length);
    Pose();
    if (clip.loops || time_ < length) return;
    // A finished clip lets go of its nodes, so that tweens can move them.
    clip_ = nullptr;
    // When `next` names no clip, the last pose and the name of the ended state stay.
    Play(clip.next);
}

void Animator::Pose() {
    for (const AnimationTrack& track : clip_->tracks) Apply(*track.target, track.property, Sample(track.keys, time_));
}

}  // namespace wk
