#pragma once

#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Basics.h"

namespace wk::ui {

/// A progress bar along its longer side. Returns the fill, whose `fillAmount` shows the value; `name` names its parent.
wk::Image* Bar(Of parent, std::string name, const Place& place, Paint paint = kGreen);
/// Runs along its longer side; the shorter one is what a finger can hit.
wk::Slider* Slider(Of parent, std::string name, const Place& place);
InputField* Field(Of parent, std::string name, const Place& place, int characterLimit = 0);
/// Put things on its `content`, and give that a size or a `Grid`.
ScrollView* Scroll(Of parent, std::string name, const Place& place, Axis axis = Axis::Vertical);
/// Set its `cellPrefab`; the rules set `fillCell` and call `Reload`.
RecyclingList* List(Of parent, std::string name, const Place& place, float cellLength, Axis axis = Axis::Vertical);

struct GridOptions {
    Vec2 cell;
    /// 0 puts all in one row.
    int columns = 1;
    Vec2 spacing{20, 20};
    Vec2 padding{0, 0};
};

/// Makes a node set out its children, and hands it on.
Node* Grid(Of node, const GridOptions& options);

}  // namespace wk::ui
