#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace wk {

/// X and Y are positions in the parent's space; Active switches the node on from 0.5 up.
enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active };

struct Keyframe {
    float time = 0;
    float value = 0;
    /// How the value arrives at this key.
    Ease ease = Ease::InOutSine;
};

struct AnimationTrack {
    Node* target = nullptr;
    Property property = Property::Scale;
    std::vector<Keyframe> keys;
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    bool loops = false;
    /// The state that follows when this one has ended.
    std::string next;

    float Length() const;
};

/// Plays named keyframe clips on nodes.
class Animator : public Component {
public:
    TimeBase timeBase = TimeBase::Game;
    std::map<std::string, AnimationClip, std::less<>> clips;
    /// The state it starts in whenever its node is shown.
    std::string defaultState;
    float speed = 1;

    /// Starts the state from its beginning and poses it at once. An unknown state is ignored.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return state_; }
    /// 0 when there is no such clip.
    float ClipLength(std::string_view state) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Pose();

    std::string state_;
    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
};

}  // namespace wk
