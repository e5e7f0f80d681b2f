/*
 * Plays skeletal animations and draws pictures placed on the bones. Update moves time and the
 * queue of entries; Apply then samples the front entry into pose_, places the bones in skeleton
 * pixels and moves the follower nodes, and Draw reads the result. Out of view, posing is put off
 * and isPoseBehind_ notes it, so that the pose is brought up to date before drawing or mixing.
 * When one animation gives way to another, the last pose is kept in mixFrom_ and blended out.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/Canvas.h"

namespace wk {
namespace {

template <class T>
std::size_t Require(const std::vector<T>& items, std::string_view name, std::string_view kind) {
    if (const auto index = IndexByName(items, name)) return *index;
    throw std::invalid_argument(fmt::format("the skeleton has no {} \"{}\"", kind, name));
}

std::shared_ptr<TrackEntry> MakeEntry(const SkeletonData& data, std::string_view name, bool loop) {
    return std::make_shared<TrackEntry>(&data.animations[Require(data.animations, name, "animation")], loop);
}

/// A node cannot shear, so it takes the x axis as it is and keeps the area.
void Place(Node& node, const Affine& inParent) {
    const float width = Length(inParent.x);
    node.position = inParent.origin - node.Parent()->LocalRect().Centre();
    node.rotation = AngleOf(inParent.x);
    // With x axis (2, 0) and y axis (1, 3) the width is 2 and the determinant 6, so the scale is
    // (2, 3). A width of zero gives a scale of zero instead of a division by it.
    node.scale = {width, width > 0 ? inParent.Determinant() / width : 0};
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view skeleton, std::string_view animation) {
    SetSkeleton(skeleton);
    if (!animation.empty()) SetAnimation(animation, true);
}

void SkeletonAnimation::SetSkeleton(std::string_view skeleton) { SetSkeleton(SkeletonData::Get(skeleton)); }

void SkeletonAnimation::SetSkeleton(const SkeletonData& data) {
    ClearTracks();
    for (std::vector<Link>* links : {&followers_, &drivers_}) {
        // data_ still points at the old skeleton here, whose bone names turn the old indexes into
        // new ones; a bone called hand may go from 4 to 7.
        for (Link& link : *links) link.bone = Require(data.bones, data_->bones[link.bone].name, "bone");
    }
    data_ = &data;
    bones_.resize(data.bones.size());
    Initialize();
}

void SkeletonAnimation::Initialize() {
    ClearTracks();
    skin_ = 0;
    hasBeenPlaying_ = false;
    pose_.SetToSetup(Data(), Data().skins[skin_]);
    SetSlotsToSetupPose();
    if (IsLive()) Apply();
}

const SkeletonData& SkeletonAnimation::Data() const {
    if (!data_) throw std::logic_error("no skeleton has been set");
    return *data_;
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    skin_ = Require(Data().skins, name, "skin");
    // While something plays, the next Sample picks up the new skin; with nothing playing Sample
    // leaves the pose alone, so it is reset here.
    if (!Current()) pose_.SetToSetup(*data_, data_->skins[skin_]);
}

void SkeletonAnimation::SetSlotColor(std::string_view name, Color slotColor) {
    if (HasSlot(name)) slotColors_[*IndexByName(data_->slots, name)] = slotColor;
}

void SkeletonAnimation::SetSlotsToSetupPose() { slotColors_.assign(Data().slots.size(), std::nullopt); }

TrackEntry& SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    return Replace(MakeEntry(Data(), name, loop));
}

TrackEntry& SkeletonAnimation::AddAnimation(std::string_view name, bool loop) {
    if (!Current()) return SetAnimation(name, loop);
    // A loop plays its round out first.
    if (entries_.size() == 1 && Current()->loop) Current()->hasEnded_ = false;
    return *entries_.emplace_back(MakeEntry(Data(), name, loop));
}

TrackEntry& SkeletonAnimation::SetEmptyAnimation(float mixDuration) {
    // An entry without an animation makes Sample stop at the setup pose, so the old pose fades
    // into that.
    TrackEntry& entry = Replace(std::make_shared<TrackEntry>(nullptr, false));
    entry.mixDuration = mixDuration;
    return entry;
}

void SkeletonAnimation::ClearTracks() {
    // Taking the list out first keeps the entries alive during the calls and the loop unaffected
    // by listeners that start something.
    for (const auto& entry : std::exchange(entries_, {})) {
        entry->isReplaced_ = true;
        entry->Interrupt();
    }
    // The caller has the last word over whatever those listeners started.
    entries_.clear();
    mixTime_.reset();
}

// The order matters: CatchUp samples the outgoing entry, so it precedes ClearTracks, and
// ClearTracks resets mixTime_, so StartMix follows it.
TrackEntry& SkeletonAnimation::Replace(std::shared_ptr<TrackEntry> entry) {
    CatchUp();
    ClearTracks();
    StartMix();
    return *entries_.emplace_back(std::move(entry));
}

void SkeletonAnimation::StartMix() {
    if (!hasBeenPlaying_) return;
    // pose_ may itself be half mixed, so a fade cut short goes on from there without a jump.
    mixFrom_ = pose_;
    mixTime_ = 0;
}

void SkeletonAnimation::Update() {
    if (!Current()) return;
    const float seconds = Time::Delta(timeBase) * timeScale;
    hasBeenPlaying_ = true;
    if (mixTime_) *mixTime_ += seconds;

    // The extra reference keeps the entry alive if a listener replaces it during Advance; the
    // comparison with the front below then skips the hand-over.
    const std::shared_ptr<TrackEntry> playing = entries_.front();
    playing->Advance(seconds);
    if (entries_.size() > 1 && entries_.front() == playing && playing->hasEnded_) {
        CatchUp();
        entries_.erase(entries_.begin());
        StartMix();
    }
}

void SkeletonAnimation::OnDisable() {
    hasBeenPlaying_ = false;
    mixTime_.reset();
    // Iterates over a copy, as a listener may change entries_. The entries themselves stay, so
    // play continues when enabled again.
    for (const auto& entry : std::vector(entries_)) entry->Interrupt();
}

void SkeletonAnimation::Follow(std::string_view bone, Node& follower) {
    followers_.push_back({Require(Data().bones, bone, "bone"), &follower});
    Apply();
}

Node& SkeletonAnimation::AddFollower(std::string_view bone) {
    Node& follower = node().AddChild(std::string(bone));
    Follow(bone, follower);
    return follower;
}

void SkeletonAnimation::Drive(std::string_view bone, Node& driver) {
    const std::size_t index = Require(Data().bones, bone, "bone");
    std::erase_if(drivers_, [index](const Link& link) { return link.bone == index; });
    drivers_.push_back({index, &driver});
}

Affine SkeletonAnimation::BoneToWorld(std::string_view bone) const {
    return node().ToWorld() * BoneInNode(Require(Data().bones, bone, "bone"), PixelSizeAt(node()));
}

Affine SkeletonAnimation::BoneInNode(std::size_t bone, float pixelSize) const {
    // Only the origin is a length in pixels: at pixel size 0.01 an origin of (200, 0) becomes (2,
    // 0), while the axes stay as they are.
    return {bones_[bone].x, bones_[bone].y, bones_[bone].origin * pixelSize};
}

void SkeletonAnimation::LateUpdate() {
    // Should it come into view, it is posed before it is drawn.
    if (node().WasOutOfView()) {
        isPoseBehind_ = true;
    } else {
        Apply();
    }
}

void SkeletonAnimation::PrepareToDraw() {
    if (isPoseBehind_) Apply();
}

void SkeletonAnimation::Apply() {
    if (!data_) return;
    const float pixelSize = PixelSizeAt(node());
    Sample();
    PlaceBones(pixelSize);
    MoveFollowers(pixelSize);
    isPoseBehind_ = false;
}

// A mix fades from the pose that would be on screen.
void SkeletonAnimation::CatchUp() {
    if (isPoseBehind_) Sample();
}

void SkeletonAnimation::Sample() {
    const TrackEntry* entry = Current();
    if (!entry) return;
    pose_.SetToSetup(*data_, data_->skins[skin_]);
    if (entry->animation_) pose_.Apply(*entry->animation_, entry->Progress());
    // The weight of the old pose falls to zero: 0.1 s into a mix of 0.4 s it is 0.75. A duration
    // of zero fails the comparison, so nothing is divided by it.
    if (mixTime_ && *mixTime_ < entry->mixDuration) pose_.BlendTowards(mixFrom_, 1 - *mixTime_ / entry->mixDuration);
}

void SkeletonAnimation::PlaceBones(float pixelSize) {
    const Affine fromWorld = drivers_.empty() ? Affine{} : node().ToWorld().Inverse();
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const Placement& local = pose_.bones[index];
        const auto driver = std::ranges::find(drivers_, index, &Link::bone);
        if (driver != drivers_.end() && driver->node) {
            const Affine driven = fromWorld * driver->node->ToWorld();
            // The driver gives position and rotation, brought back to skeleton pixels, while the
            // scale still comes from the pose.
            bones_[index] = Affine::Of(driven.origin / pixelSize, AngleOf(driven.x), local.scale);
        } else {
            const auto parent = data_->bones[index].parent;
            // This needs each parent to come before its children in the bone list, or it would
            // read the placement from the previous pass.
            bones_[index] = parent ? bones_[*parent] * local.ToAffine() : local.ToAffine();
        }
    }
}

void SkeletonAnimation::MoveFollowers(float pixelSize) const {
    for (const auto& [bone, follower] : followers_) {
        if (!follower) continue;
        const Node* parent = follower->Parent();
        const Affine toParent = parent == &node()           ? Affine{}
                                : parent == node().Parent() ? node().ToParent()
                                                            : parent->ToWorld().Inverse() * node().ToWorld();
        Place(*follower, toParent * BoneInNode(bone, pixelSize));
    }
}

Color SkeletonAnimation::ColorOf(std::size_t slot) const {
    const std::optional<float>& keyed = pose_.slots[slot].alpha;
    const std::optional<Color>& set = slotColors_[slot];
    // A set colour replaces the setup alpha but is still multiplied by a keyed one: 0.5 set and
    // 0.4 keyed give 0.2. Without a set colour the key replaces the setup alpha.
    return set ? set->WithAlpha(set->a * keyed.value_or(1))
               : kWhite.WithAlpha(keyed.value_or(data_->slots[slot].alpha));
}

void SkeletonAnimation::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    if (!isVisible) return;
    const Affine pixelsToWorld = toWorld * Affine::Scaling(PixelSizeAt(node()));
    for (std::size_t slot = 0; slot < pose_.slots.size(); ++slot) {
        const Color slotColor = ColorOf(slot);
        if (const Picture* picture = PictureOf(slot); picture && slotColor.a > 0) {
            painter.DrawPicture(*picture, pixelsToWorld * PlaceOf(slot), tint * slotColor);
        }
    }
}

bool SkeletonAnimation::Contains(Vec2 local) const {
    if (node().size != Vec2{}) return Graphic::Contains(local);
    const Vec2 point = local / PixelSizeAt(node());
    for (std::size_t slot = 0; slot < pose_.slots.size(); ++slot) {
        const Picture* picture = PictureOf(slot);
        const Affine place = PlaceOf(slot);
        // A placement with a determinant of zero has no inverse, so it is ruled out before the
        // test below.
        const bool isShown = picture && ColorOf(slot).a > 0 && place.Determinant() != 0;
        if (isShown && picture->bounds.Contains(place.Inverse().Point(point))) return true;
    }
    return false;
}

}  // namespace wk
