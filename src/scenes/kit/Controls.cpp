/*
 * Builds the bars, sliders, text fields, scroll views, lists and grids of the interface. Each is a
 * node from the basic kit with an engine component on it, wired to the child nodes that the
 * component drives. Slider reuses Bar for its track, and List puts its component on the node that
 * Scroll made.
 */
#include "scenes/kit/Controls.h"

namespace wk::ui {

wk::Image* Bar(Of parent, std::string name, const Place& place, Paint paint) {
    // A sixth of the shorter side, at most 8, so that thin bars keep room for the fill: 60 gives
    // 8, 30 gives 5.
    const float rim = std::min(8.0f, std::min(place.size.x, place.size.y) / 6);
    wk::Image* frame = Pill(parent, std::move(name), {place.at, place.size, place.anchor, kInk});
    // A negative size under kStretch insets by the rim on each side. Track and fill share these
    // options, so a full bar covers its track exactly.
    ImageOptions inside{.size = Vec2{rim, rim} * -2, .anchor = kStretch, .color = Color::Hex(0x54437e)};
    Pill(frame, "track", inside);
    inside.color = paint.face;
    wk::Image* fill = Image(frame, "fill", "ui/kit/barFill", inside);
    // A square bar counts as horizontal. Slider picks its track's direction by the same test, so
    // the two agree.
    fill->fillMethod = place.size.y > place.size.x ? FillMethod::Vertical : FillMethod::Horizontal;
    return fill;
}

wk::Slider* Slider(Of parent, std::string name, const Place& place) {
    constexpr float kTrackWidth = 40;
    constexpr Vec2 kKnobSize{84, 84};
    Node& node = *Group(parent, std::move(name), place);
    node.Add<HitArea>();
    auto& slider = node.Add<wk::Slider>();
    const Vec2 track = place.size.y > place.size.x ? Vec2{kTrackWidth, place.size.y} : Vec2{place.size.x, kTrackWidth};
    slider.fill = Bar(node, "track", {.size = track}, kGold);
    wk::Image* knob = Image(node, "handle", "ui/kit/disc", {.size = kKnobSize});
    knob->raycastTarget = true;
    slider.handle = &knob->node();
    return &slider;
}

InputField* Field(Of parent, std::string name, const Place& place, int characterLimit) {
    wk::Image* card = Card(parent, std::move(name), {place.at, place.size, place.anchor});
    card->raycastTarget = true;
    auto& field = card->node().Add<InputField>();
    field.characterLimit = characterLimit;
    // Insets the text by 24 at the sides and 12 above and below, then lifts it by 4.
    field.label = Label(card, "label", {.at = {0, 4}, .size = {-48, -24}, .anchor = kStretch});
    // Typed tags must show as plain characters and not turn into sprites or styles.
    field.label->isRich = false;
    field.label->wraps = false;
    // What was typed or stored may run longer than the field, whose edges it must not cross.
    field.label->ellipsizes = true;
    return &field;
}

ScrollView* Scroll(Of parent, std::string name, const Place& place, Axis axis) {
    return &ScrollView::Make(*Group(parent, std::move(name), place), axis);
}

RecyclingList* List(Of parent, std::string name, const Place& place, float cellLength, Axis axis) {
    ScrollView* view = Scroll(parent, std::move(name), place, axis);
    // The axis went to the scroll view; the list is handed only that view and the length of one
    // cell.
    auto& list = view->node().Add<RecyclingList>();
    list.scrollView = view;
    list.cellLength = cellLength;
    return &list;
}

Node* Grid(Of node, const GridOptions& options) {
    auto& grid = node.node.Add<GridLayout>();
    grid.cellSize = options.cell;
    grid.columns = options.columns;
    grid.spacing = options.spacing;
    grid.padding = options.padding;
    return &node.node;
}

}  // namespace wk::ui
