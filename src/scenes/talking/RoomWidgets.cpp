/*
 * Builds two small plates with a label on them and returns the label, so a caller can change the
 * text at once or reach the plate through its parent.
 */
#include "scenes/talking/RoomWidgets.h"

namespace wk {

namespace ui {

Text* CountMark(Of parent, std::string name, Vec2 at) {
    const wk::Image* mark = Card(parent, "count", {.at = at, .size = {92, 76}, .color = kPink.face});
    return Label(mark, std::move(name), {.size = {72, 60}, .fontSize = 46, .style = TextStyle::Outlined});
}

Text* Caption(Of parent, std::string name, std::string term, Vec2 at, float width) {
    const wk::Image* pill = Pill(parent, "caption", {.at = at, .size = {width, 56}, .color = kInk.WithAlpha(0.8f)});
    // Leaves 15 on either side: a pill of 200 holds a label of 170.
    return Label(pill, std::move(name),
                 {.size = {width - 30, 50}, .term = std::move(term), .fontSize = 38, .style = TextStyle::Light});
}

}  // namespace ui

}  // namespace wk
