/*
 * Declares the owner of the node tree, which also holds the pending scene requests and the lists
 * behind each frame: components to wake, components with work, and nodes to free. The functions in
 * Scenes fill the public request fields, and LoadRequestedScenes consumes them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace wk {

/// The engine's own view of the scene graph: it owns the nodes and makes the lifecycle calls.
class World {
public:
    World();

    Node& Root() { return *root_; }
    Node& Persistent() { return *persistent_; }

    std::map<std::string, Scenes::Builder> builders;
    std::vector<std::string> scenesToLoad;
    bool unloadsAllFirst = false;

    Node* FindScene(const std::string& name) const;
    void LoadRequestedScenes();
    /// Built and awake.
    bool IsLoaded(const std::string& name) const;

    void WakeLater(Component& component) { newcomers_.emplace_back(&component); }
    void WakeNewcomers();
    void List(Component& component);
    // Takes ownership, so a node destroyed in the middle of a call stays valid until EndFrame or
    // Clear.
    void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

    void StartComponents();
    void FixedUpdate() { CallEach(&Component::hasFixedUpdate_, &Component::FixedUpdate); }
    void Update() { CallEach(&Component::hasUpdate_, &Component::Update); }
    void LateUpdate() { CallEach(&Component::hasLateUpdate_, &Component::LateUpdate); }
    void TellFocus(bool hasFocus);
    void EndFrame();
    /// Frees every node, without lifecycle calls.
    void Clear();

private:
    void CallEach(bool Component::*isWanted, void (Component::*call)());
    bool IsScene(const Node* node) const;

    std::unique_ptr<Node> root_ = std::make_unique<Node>("Root");
    Node* persistent_ = nullptr;
    std::vector<Node*> scenesToWake_;
    // Handles, since a component can be gone before its turn to wake.
    std::vector<Handle<Component>> newcomers_;
    // Bare pointers, which is why EndFrame prunes them before it frees the buried nodes.
    std::vector<Component*> listed_;
    std::vector<std::unique_ptr<Node>> graveyard_;
};

}  // namespace wk
