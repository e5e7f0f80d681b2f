/*
 * Keeps the tree of nodes: ownership, visibility, destruction and transforms. Parents own their
 * children, and a node moves by being detached as a `unique_ptr` and inserted elsewhere.
 * `isShown_` caches whether a node and all above it are active; `RefreshShown` updates it for a
 * subtree and then tells the components. World transforms are not cached but multiplied up through
 * the parents on each call.
 */
#include "engine/scene/Node.h"

#include "engine/core/RunState.h"
#include "engine/gfx/Graphic.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace wk {

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

Node& Node::AddChild(std::string childName, Vec2 at) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent_ = this;
    // A new child is active and has no components yet, so copying the flag is enough and nobody
    // need be told.
    child.isShown_ = isShown_;
    child.position = at;
    return child;
}

void Node::Adopt(std::unique_ptr<Component> component) {
    component->node_ = this;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics_.push_back(graphic);
    // Of two markers on one node, the one of the finer units wins.
    if (const auto* units = dynamic_cast<const UnitsMarker*>(component.get());
        units && (!units_ || units->PixelSize() > units_->PixelSize())) {
        units_ = units;
    }
    // Waking waits because the caller of `Add` has yet to fill in the component's fields.
    if (isShown_) Service<World>().WakeLater(*component);
    components_.push_back(std::move(component));
    // A remembered miss may now be a hit.
    lookups_.clear();
}

Node* Node::Find(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return child.get();
        if (Node* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

bool Node::WasOutOfView() const {
    for (const Node* node = this; node; node = node->parent_) {
        // The mark counts only while `drawBounds` is set, so an old one does no harm after the
        // bounds are removed.
        if (node->drawBounds && node->wasOutOfView_) return true;
    }
    return false;
}

void MarkOutOfView(const Node& node, bool isOut) { node.wasOutOfView_ = isOut; }

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

std::vector<Component*> Node::AllComponents() const {
    std::vector<Component*> all;
    const auto collect = [&all](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components_) all.push_back(component.get());
        for (const auto& child : node.children_) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

// Needs a parent, and leaves `parent_` null. The caller now owns the node and must store it, or
// the whole subtree is freed.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (parent_ == &parent || !IsAlive()) return;
    const Vec2 worldPosition = WorldPosition();
    const float worldRotation = WorldRotation();
    const Vec2 oldParentScale = parent_->WorldScale();
    const Vec2 newParentScale = parent.WorldScale();
    parent.children_.push_back(Detach());
    parent_ = &parent;
    // A parent scaled to nothing cannot be divided by, so the node then keeps its local values.
    // Otherwise a node of scale 1 that goes from a parent of scale 2 to one of scale 4 gets 0.5
    // and looks the same size.
    if (keep == Keep::World && newParentScale.x != 0 && newParentScale.y != 0) {
        scale = scale * Vec2{oldParentScale.x / newParentScale.x, oldParentScale.y / newParentScale.y};
        SetWorldRotation(worldRotation);
        SetWorldPosition(worldPosition);
    }
    RefreshShown();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* parent = parent_;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent->children_;
    // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    parent_ = parent;
}

// One past the end once the node is detached; the clamp in `SetSiblingIndex` brings it back.
void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

void Node::Destroy() {
    if (!IsAlive()) return;
    // Lets `OnDisable` run while the tree is still whole and alive. Such a hook may itself destroy
    // this node, hence the second check.
    SetActive(false);
    if (!IsAlive()) return;
    // Marks the whole tree before the first `OnDestroy`, so a hook that calls `Destroy` on any
    // node in it returns at once.
    MarkTreeDestroyed();
    for (Component* component : AllComponents()) {
        if (component->isAwake_) component->OnDestroy();
    }
    Service<World>().Bury(Detach());
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : components_) component->MarkDestroyed();
    for (const auto& child : children_) child->MarkTreeDestroyed();
}

void Node::SetActive(bool isActive) {
    isActive_ = isActive;
    RefreshShown();
}

// The whole subtree changes state before any component hears of it.
void Node::RefreshShown() {
    // A node without a parent or already destroyed counts as hidden here, whatever its own switch
    // says.
    const bool isParentShown = parent_ && parent_->isShown_ && IsAlive();
    if (isShown_ == (isActive_ && isParentShown)) return;
    std::vector<Component*> affected;
    MarkShown(isParentShown, affected);
    if (!isShown_) Service<RoutineRunner>().StopThoseHidden();
    // `Refresh` reads the state afresh, so if one hook switches the node back, the components
    // after it follow the latest state.
    for (Component* component : affected) component->Refresh();
}

void Node::MarkShown(bool isParentShown, std::vector<Component*>& affected) {
    const bool isShown = isActive_ && isParentShown;
    // Stops where nothing changes: below a child that is switched off, all was hidden already and
    // stays so.
    if (std::exchange(isShown_, isShown) == isShown) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->MarkShown(isShown, affected);
}

Rect Node::LocalRect() const {
    Vec2 extent = size;
    // On a parent 100 wide, anchors from 0 to 1 and a `size` of -20 give a width of 80, which a
    // central pivot spreads from -40 to 40.
    if (parent_ && anchors.min != anchors.max) extent += parent_->LocalRect().Size() * (anchors.max - anchors.min);
    return {-(extent * pivot), extent - extent * pivot};
}

Vec2 Node::AnchorPoint() const {
    // The pivot picks the point within the anchored span: on a parent from -50 to 50, anchors from
    // 0 to 0.5 with a central pivot give the fraction 0.25, which is -25.
    return parent_ ? parent_->LocalRect().At(anchors.min + (anchors.max - anchors.min) * pivot) : Vec2{};
}

Affine Node::ToParent() const { return Affine::Of(AnchorPoint() + position, rotation, scale); }
Affine Node::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }

// Multiplies in the order of `ToWorld()`, and so gives the very same numbers.
Affine Node::ToWorld(const Node& ancestor, const Affine& ancestorToWorld) const {
    // The walk up ends here with the known transform. If `ancestor` is not above this node, it
    // runs on to the root and the given transform goes unused.
    if (this == &ancestor) return ancestorToWorld;
    return parent_ ? parent_->ToWorld(ancestor, ancestorToWorld) * ToParent() : ToParent();
}
// `position` counts from the anchor in the parent's space, so the point is taken into that space
// before the anchor is subtracted.
void Node::SetWorldPosition(Vec2 world) { position = (parent_ ? parent_->WorldToLocal(world) : world) - AnchorPoint(); }
float Node::WorldRotation() const { return rotation + (parent_ ? parent_->WorldRotation() : 0); }
void Node::SetWorldRotation(float degrees) { rotation = degrees - (parent_ ? parent_->WorldRotation() : 0); }

Vec2 Node::WorldScale() const {
    const Affine toWorld = ToWorld();
    // The lengths of the transformed axes, so a mirrored node loses its sign here.
    return {Length(toWorld.x), Length(toWorld.y)};
}

}  // namespace wk
