#pragma once

#include "data/MonsterMainData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace ui {

/// A place for a main monster, with its feet at `at`. The rules say which one it is.
SkeletonAnimation* MainMonster(Of parent, std::string name, Vec2 at, float scale);
/// That main monster, looping an animation.
SkeletonAnimation* MainMonster(Of parent, std::string name, Vec2 at, float scale, MainMonsterName monster,
                               std::string_view animation);

/// A dark pill with an icon on its left end. Returns the label for its value.
Text* IconCounter(Of parent, std::string name, std::string_view icon, const Place& place);

/// A tapping hand beside a word of advice, switched off.
Node* HandHint(Of parent, std::string term, const Place& place);

/// A mini game's result popup, set high enough to leave the lower screen to the rectangular banner.
PopupOptions ResultPopup(std::string title, Paint paint = kViolet);
/// The height, on a result popup's panel, of its row of two buttons.
inline constexpr float kResultButtonRow = -335;
/// The top of a scored result: a picture in front of turning rays, over the sand plate that holds the values.
wk::Image* ResultShowcase(Of panel, std::string_view picture, const ImageOptions& options, float rays);

}  // namespace ui

}  // namespace wk
