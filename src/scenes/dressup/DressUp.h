#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace wk {

class Animator;
struct GameScene;

/// The main monster view and the three screens around it.
void BuildDressUp(const GameScene& scene);

void BuildHomeScreen(const GameScene& scene);
void BuildEditorScreen(const GameScene& scene);
void BuildCompleteScreen(const GameScene& scene);
/// The places in which a new monster dances; each is built under a canvas.
std::vector<Prefab<Node>> CompletionBackgrounds();

/// An icon's call for attention: a shake and a rest, over and over. It starts from the icon's resting pose.
Animator* Wiggle(Node& icon);

}  // namespace wk
