#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

class Graphic;

enum class SortingLayer { Background, World, Foreground, UI, Loading, System };

/// Where a node and all below it draw and take taps. Within one layer and order, hierarchy order decides.
struct Sorting {
    SortingLayer layer = SortingLayer::World;
    int order = 0;
    bool takesInput = true;
};

/// The part of the parent's rectangle that a node hangs on, in fractions from the bottom left.
/// Where `min` and `max` differ, the node stretches with its parent and its `size` is added to that span.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max = min;
};

enum class Keep { Local, World };

/// Sets the units in which its node, and all below it down to the next such node, measure.
class UnitsMarker : public Component {
public:
    /// How many of the node's own units one canvas pixel measures.
    virtual float PixelSize() const = 0;
};

/// A place in the scene. Under a canvas its units are canvas pixels, elsewhere world units; y is up in both.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;
    /// From the anchor, which is the centre of the parent's rectangle unless set otherwise.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    Vec2 size;
    Anchors anchors;
    Vec2 pivot{0.5f, 0.5f};
    /// Overrides the inherited sorting, and lifts the node out of any clipping above it.
    std::optional<Sorting> sorting;
    /// Opacity of the node and all below it.
    float alpha = 1;
    /// Off: nothing on or below this node takes or blocks taps.
    bool takesInput = true;
    /// What lies below this node is drawn and tapped only inside its rectangle.
    bool clipsChildren = false;
    /// Where set, all that this node and those below it draw lies inside this rectangle of its own space. While the
    /// rectangle is out of the camera's view, they are neither drawn nor tapped, and their skeletons are not posed.
    std::optional<Rect> drawBounds;

    Node& AddChild(std::string childName = {}, Vec2 at = {});
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& Child(std::size_t index) const { return *children_.at(index); }
    /// The first node of that name anywhere below this one.
    Node* Find(std::string_view wanted) const;
    /// Also true for the node itself.
    bool IsUnder(const Node& ancestor) const;
    void SetParent(Node& parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Takes it out of the scene at once; its memory lasts until the end of the frame.
    void Destroy();

    /// The node's own switch.
    bool IsActive() const { return isActive_; }
    /// Its own switch and those of all its ancestors are on.
    bool IsShown() const { return isShown_; }
    void SetActive(bool isActive);

    /// A component added to a node that is shown wakes before the next update; use `Build` to wake it at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }
    template <class T>
    T* Get() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : lookups_) {
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        }
        T* found = nullptr;
        for (const auto& component : components_) {
            found = dynamic_cast<T*>(component.get());
            if (found) break;
        }
        lookups_.push_back({type, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }
    /// On this node and below it, inactive ones included, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : AllComponents()) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    T* GetInChildren() const {
        const std::vector<T*> all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<Graphic*>& Graphics() const { return graphics_; }
    /// The marker among the node's own components, if any.
    const UnitsMarker* Units() const { return units_; }
    /// The `drawBounds` of this node or of one above it lay out of the camera's view when the frame was last drawn.
    bool WasOutOfView() const;

    void SetScale(float uniform) { scale = {uniform, uniform}; }
    /// The node's rectangle about its own origin.
    Rect LocalRect() const;
    /// The upright bounds of that rectangle in the world.
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    Affine ToParent() const;
    Affine ToWorld() const;
    /// The same as `ToWorld()`, from the known world transform of a node above this one: for many nodes below one.
    Affine ToWorld(const Node& ancestor, const Affine& ancestorToWorld) const;
    /// The upright bounds of the node's rectangle in the space of a node above it.
    Rect RectIn(const Node& ancestor) const { return ToWorld(ancestor, {}).Bounds(LocalRect()); }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 world);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    /// Never negative.
    Vec2 WorldScale() const;
    Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse().Point(world); }

private:
    friend class Component;
    friend class World;
    friend void MarkOutOfView(const Node& node, bool isOut);

    void Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshShown();
    void MarkShown(bool isParentShown, std::vector<Component*>& affected);
    void MarkTreeDestroyed();
    std::vector<Component*> AllComponents() const;
    Vec2 AnchorPoint() const;

    /// What `Get` has found, or not, since the last component was added.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    std::vector<Graphic*> graphics_;
    const UnitsMarker* units_ = nullptr;
    /// Written as the draw list is made.
    mutable bool wasOutOfView_ = false;
    bool isActive_ = true;
    bool isShown_ = false;
};

/// For the draw list, which keeps what `WasOutOfView` tells.
void MarkOutOfView(const Node& node, bool isOut);

/// Wakes what has been added since the last update, now that it is wired.
void WakeNewComponents();

/// Makes a wired piece of scene under `parent`. The scene hands these to rules that make objects as they run.
template <class T>
using Prefab = std::function<T&(Node& parent)>;

/// Builds a prefab whole and then wakes it.
template <class T>
T& Build(const Prefab<T>& prefab, Node& parent) {
    T& made = prefab(parent);
    WakeNewComponents();
    return made;
}

}  // namespace wk
