#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace wk::Scenes {

/// Fills the scene's root. Nothing wakes until it has returned.
using Builder = std::function<void(Node& root)>;

void Register(const std::string& name, Builder builder);
bool IsRegistered(const std::string& name);
/// Adds the scene to those loaded: it is built at the start of the next frame, and wakes at the start of the one after.
void LoadAdditive(const std::string& name);
/// Replaces all loaded scenes, at the start of the next frame, and wakes it at once. Persistent nodes stay.
void Load(const std::string& name);
/// Whether the scene is built and awake.
bool IsLoaded(const std::string& name);
void Unload(const std::string& name);

/// The root of what outlives every scene.
Node& Persistent();
/// The parent of all scenes and of the persistent root.
Node& Root();

}  // namespace wk::Scenes
