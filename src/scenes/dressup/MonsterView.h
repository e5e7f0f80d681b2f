#pragma once

#include <string>

#include "engine/core/Math.h"

namespace wk {

class CharacterManager;
class Node;

/// Measures of a monster view in its own units, whose origin lies below the feet.
namespace MonsterView {
inline constexpr float kFeet = 1.3f;
inline constexpr float kHeadCentre = 5.9f;
/// About the width of a head, without what sticks out of it.
inline constexpr float kHeadWidth = 2.8f;
/// From the soles to the crown; a hat adds up to 1.
inline constexpr float kHeight = 5.8f;
}  // namespace MonsterView

/// A monster view in the world. It shows a bare body until one of its show operations is called.
CharacterManager& BuildMonsterView(Node& parent, std::string name = "CharacterManager");

/// A monster view under a canvas, `height` pixels from the soles to the crown, with its soles at `feetAt`.
/// Its node's parent is the one that measures in pixels: move that.
CharacterManager& BuildMonsterViewInUI(Node& parent, std::string name, Vec2 feetAt, float height);

}  // namespace wk
