#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/gfx/Graphic.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/TrackEntry.h"

namespace wk {

/// An animated skeleton (docs/skeletons.md), in the world or in the interface; `color` tints it.
/// Asking for a skin, an animation or a bone that it does not have throws.
class SkeletonAnimation : public Graphic {
public:
    SkeletonAnimation() = default;
    /// Starts looping `animation` when one is named.
    explicit SkeletonAnimation(std::string_view skeleton, std::string_view animation = {});

    /// Off: it draws nothing, but plays on and carries its followers.
    bool isVisible = true;
    float timeScale = 1;
    TimeBase timeBase = TimeBase::Game;

    /// Changes to another skeleton file and starts from scratch. Followers keep their bones by name.
    void SetSkeleton(std::string_view skeleton);
    void SetSkeleton(const SkeletonData& data);
    /// Back to the first skin and the setup pose, with nothing playing.
    void Initialize();
    const SkeletonData& Data() const;

    void SetSkin(std::string_view name);
    std::string_view SkinName() const { return Data().skins[skin_].name; }

    bool HasSlot(std::string_view name) const { return data_ && IndexByName(data_->slots, name); }
    /// Stands in for the slot's setup opacity. A slot that the skeleton lacks is skipped.
    void SetSlotColor(std::string_view name, Color slotColor);
    void SetSlotsToSetupPose();

    /// Replaces what plays and what is queued.
    TrackEntry& SetAnimation(std::string_view name, bool loop);
    /// Plays when what is before it has reached its end.
    TrackEntry& AddAnimation(std::string_view name, bool loop);
    /// Goes to the setup pose.
    TrackEntry& SetEmptyAnimation(float mixDuration = 0);
    /// Stops, leaving the pose as it is.
    void ClearTracks();
    /// Null when nothing has been set.
    TrackEntry* Current() const { return entries_.empty() ? nullptr : entries_.front().get(); }
    std::string_view AnimationName() const { return Current() ? Current()->Name() : std::string_view(); }

    /// From now on `follower` takes the bone's position, rotation and scale.
    void Follow(std::string_view bone, Node& follower);
    /// Makes a child node that follows the bone.
    Node& AddFollower(std::string_view bone);
    /// From now on the bone takes the position and rotation of `driver`, whatever the animation says.
    void Drive(std::string_view bone, Node& driver);
    /// Maps the bone's space, in the node's units, into the world, as last posed.
    Affine BoneToWorld(std::string_view bone) const;
    /// Poses the bones and their followers now. That also happens by itself once a frame while it is in view, and
    /// before it is drawn.
    void Apply();

    void PrepareToDraw() override;
    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;
    /// The node's rectangle when it has a size, otherwise the pictures shown.
    bool Contains(Vec2 local) const override;

protected:
    void OnEnable() override { Apply(); }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Link {
        std::size_t bone;
        Handle<Node> node;
    };

    TrackEntry& Replace(std::shared_ptr<TrackEntry> entry);
    void StartMix();
    /// Brings a pose that has been left behind out of view up to the present.
    void CatchUp();
    void Sample();
    void PlaceBones(float pixelSize);
    void MoveFollowers(float pixelSize) const;
    Affine BoneInNode(std::size_t bone, float pixelSize) const;
    const Picture* PictureOf(std::size_t slot) const { return data_->skins[skin_].pictures[pose_.slots[slot].picture]; }
    Color ColorOf(std::size_t slot) const;
    Affine PlaceOf(std::size_t slot) const { return bones_[data_->slots[slot].bone] * data_->slots[slot].onBone; }

    const SkeletonData* data_ = nullptr;
    std::size_t skin_ = 0;
    /// What plays, then what is queued.
    std::vector<std::shared_ptr<TrackEntry>> entries_;
    SkeletonPose pose_;
    SkeletonPose mixFrom_;
    /// Seconds since `mixFrom_` was taken, while there is such a pose.
    std::optional<float> mixTime_;
    /// There is a pose on screen to fade from.
    bool hasBeenPlaying_ = false;
    /// Posing has been skipped while out of view.
    bool isPoseBehind_ = false;
    /// Each bone in the skeleton's own pixels.
    std::vector<Affine> bones_;
    std::vector<std::optional<Color>> slotColors_;
    std::vector<Link> followers_;
    std::vector<Link> drivers_;
};

}  // namespace wk
