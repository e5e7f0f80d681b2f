/*
 * Builds and wakes scenes and makes the lifecycle calls on their components. Load requests only
 * queue up until LoadRequestedScenes builds them under the root; new components wait in newcomers_
 * until they are refreshed, and a listed component must have had Start before it gets update
 * calls. Destroyed nodes stay in the graveyard until EndFrame, which first prunes the raw pointers
 * in listed_.
 */
#include "engine/scene/World.h"

#include "engine/core/RunState.h"

namespace wk {

World::World() {
    root_->isShown_ = true;
    persistent_ = &root_->AddChild("Persistent");
}

Node* World::FindScene(const std::string& name) const {
    const auto found = std::ranges::find(root_->Children(), name, &Node::name);
    return found == root_->Children().end() ? nullptr : found->get();
}

void World::LoadRequestedScenes() {
    // A scene unloaded since it was queued may already be freed, so IsScene compares its address
    // without following it.
    for (Node* scene : std::exchange(scenesToWake_, {})) {
        if (IsScene(scene)) scene->SetActive(true);
    }
    const bool replacesAll = std::exchange(unloadsAllFirst, false);
    // The persistent root was added first, so destroying from the back stops at it.
    if (replacesAll) {
        while (root_->Children().back().get() != persistent_) root_->Children().back()->Destroy();
    }
    for (const std::string& name : std::exchange(scenesToLoad, {})) {
        Node& scene = root_->AddChild(name);
        // Inactive while the builder runs, so that nothing in it wakes half built.
        scene.SetActive(false);
        builders.at(name)(scene);
        WakeNewcomers();
        // Beside a scene that is showing, the new one wakes in the next frame, so that no frame both builds and
        // wakes a large scene. One that replaces all wakes at once, so that there is always something to show.
        if (replacesAll) {
            scene.SetActive(true);
        } else {
            scenesToWake_.push_back(&scene);
        }
    }
}

// An unloaded scene leaves the root at once, although its memory lives on until the frame ends.
bool World::IsScene(const Node* node) const {
    return std::ranges::any_of(root_->Children(), [node](const auto& scene) { return scene.get() == node; });
}

bool World::IsLoaded(const std::string& name) const {
    return std::ranges::any_of(root_->Children(), [&](const auto& scene) {
        return scene->name == name && std::ranges::find(scenesToWake_, scene.get()) == scenesToWake_.end();
    });
}

void World::WakeNewcomers() {
    // Refreshing may create further components; taking the list out first keeps the inner loop
    // valid, and the outer one repeats until no newcomers are left.
    while (!newcomers_.empty()) {
        for (const Handle<Component>& component : std::exchange(newcomers_, {})) {
            if (component) component->Refresh();
        }
    }
}

void World::List(Component& component) {
    if (!std::exchange(component.isListed_, true)) listed_.push_back(&component);
}

// These loops count by index because the calls they make may list more components.
void World::StartComponents() {
    WakeNewcomers();
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        Component& component = *listed_[i];
        if (component.isLive_ && !std::exchange(component.isStarted_, true)) component.Start();
    }
}

void World::CallEach(bool Component::*isWanted, void (Component::*call)()) {
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        Component& component = *listed_[i];
        // A component that first wakes during these calls is not started yet, so it gets none
        // until StartComponents has run.
        if (component.*isWanted && component.isLive_ && component.isStarted_) (component.*call)();
    }
}

void World::TellFocus(bool hasFocus) {
    for (Component* component : root_->AllComponents()) {
        if (component->isLive_) component->OnApplicationFocus(hasFocus);
    }
}

void World::EndFrame() {
    // This must come before the graveyard is emptied, because it reads components that may belong
    // to buried nodes. Those not yet started stay listed while they are live; a dropped one has
    // isListed_ cleared so that List can take it again.
    std::erase_if(listed_, [](Component* component) {
        const bool hasWork =
            !component->isStarted_ || component->hasUpdate_ || component->hasLateUpdate_ || component->hasFixedUpdate_;
        component->isListed_ = component->isLive_ && hasWork;
        return !component->isListed_;
    });
    graveyard_.clear();
}

void World::Clear() {
    root_->MarkTreeDestroyed();
    listed_.clear();
    graveyard_.clear();
    root_->children_.clear();
}

void WakeNewComponents() { Service<World>().WakeNewcomers(); }

namespace Scenes {

void Register(const std::string& name, Builder builder) { Service<World>().builders[name] = std::move(builder); }
bool IsRegistered(const std::string& name) { return Service<World>().builders.contains(name); }
bool IsLoaded(const std::string& name) { return Service<World>().IsLoaded(name); }
Node& Persistent() { return Service<World>().Persistent(); }
Node& Root() { return Service<World>().Root(); }

void LoadAdditive(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("there is no scene \"" + name + "\"");
    Service<World>().scenesToLoad.push_back(name);
}

void Load(const std::string& name) {
    // Earlier requests are dropped, but a LoadAdditive made after this joins the replacement and
    // wakes at once with it.
    Service<World>().scenesToLoad.clear();
    LoadAdditive(name);
    Service<World>().unloadsAllFirst = true;
}

void Unload(const std::string& name) {
    if (Node* scene = Service<World>().FindScene(name)) scene->Destroy();
}

}  // namespace Scenes
}  // namespace wk
