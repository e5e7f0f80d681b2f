#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// What the player can see of the running game, and reach with a finger.
namespace wk::Sight {

/// The shown nodes, in hierarchy order, that a name such as "Album.ItemOfSlot[2].button" stands for.
std::vector<Node*> Find(std::string_view name);
/// A name that finds this node.
std::string NameOf(const Node& node);

bool IsControl(const Node& node);
/// A finger at this world point would go to the node.
bool Reaches(Vec2 world, Node& node);
/// A world point at which a finger would go to the node: its middle if possible.
std::optional<Vec2> TapPoint(Node& node);
/// As `TapPoint`, and nothing for a button that is switched off.
std::optional<Vec2> LiveTapPoint(Node& node);

struct Control {
    Node* node;
    Vec2 tapPoint;
};

/// Those that take taps now.
std::vector<Control> Controls();
std::vector<std::string> Screens();
/// The texts shown on and below a node, without their tags.
std::vector<std::string> Texts(const Node& under);

}  // namespace wk::Sight
