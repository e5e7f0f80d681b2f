#pragma once

#include "scenes/kit/Kit.h"

namespace wk {

/// What the pet's rooms have in common.
namespace ui {

// The two places for a room's controls, either side of the pet's feet.
inline constexpr Vec2 kLeftOfPet{-405, -475};
inline constexpr Vec2 kRightOfPet{405, -475};
inline constexpr Vec2 kRoomButtonSize{190, 190};

/// A room's panel, switched off until its tab is chosen.
template <class T>
T& Room(Of screen) {
    return Hidden(Cover(screen, NameOf<T>()))->template Add<T>();
}

/// A number in a round mark, which is the label's parent.
Text* CountMark(Of parent, std::string name, Vec2 at);
/// A term on a dark pill, which is the label's parent.
Text* Caption(Of parent, std::string name, std::string term, Vec2 at, float width);

}  // namespace ui

}  // namespace wk
