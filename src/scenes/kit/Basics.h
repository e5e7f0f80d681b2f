#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Theme.h"

namespace wk::ui {

/// A node, or the node of a component, by reference or by pointer.
struct Of {
    Of(Node& node) : node(node) {}
    Of(Node* node) : node(*node) {}
    Of(const Component& component) : node(component.node()) {}
    Of(const Component* component) : node(component->node()) {}

    Node& node;
};

/// `at` is the centre, measured from the anchor, y up.
struct Place {
    Vec2 at;
    Vec2 size;
    Anchors anchor;
};

Node* Group(Of parent, std::string name, const Place& place = {});
/// A group as large as its parent.
Node* Cover(Of parent, std::string name);
/// Switches a widget off and hands it on.
template <class Widget>
Widget* Hidden(Widget* widget) {
    Of(widget).node.SetActive(false);
    return widget;
}

struct ImageOptions {
    Vec2 at;
    /// The picture's own size when left out.
    Vec2 size;
    Anchors anchor;
    Color color;
    float rotation = 0;
};

/// An empty `picture` leaves it to the rules to set one.
wk::Image* Image(Of parent, std::string name, std::string_view picture, const ImageOptions& options = {});
/// The cream board of popups and trays. It catches taps.
wk::Image* Panel(Of parent, std::string name, const ImageOptions& options);
/// A white, outlined cell or row; `color` tints it.
wk::Image* Card(Of parent, std::string name, const ImageOptions& options);
/// A plain rounded shape in `color`: `kSmoke` behind a counter, `kSand` inside a panel.
wk::Image* Pill(Of parent, std::string name, const ImageOptions& options);
/// The green frame around what is picked, over the whole parent.
wk::Image* FocusFrame(Of parent, std::string name);
/// A plain colour over the whole parent that catches taps.
wk::Image* Shade(Of parent, std::string name, Color color = kDim);
/// Nothing to see over the whole parent, catching taps.
Node* Blocker(Of parent, std::string name);
/// A 1440 x 2400 picture that covers the canvas. In `Background` it stays behind the world's sprites.
wk::Image* Backdrop(Of parent, std::string_view picture, std::optional<SortingLayer> layer = SortingLayer::Background);

enum class TextStyle {
    /// Dark, for panels and cards.
    Ink,
    /// White with the ink outline, for buttons and backgrounds.
    Outlined,
    /// White without outline, for dark pills.
    Light,
    /// Gold, outlined, in the title face.
    Title,
};

struct LabelOptions {
    Vec2 at;
    /// The text wraps and shrinks into this; a side of 0 sets no bound.
    Vec2 size;
    Anchors anchor;
    std::string term;
    std::string text;
    float fontSize = 52;
    TextStyle style = TextStyle::Ink;
    Align align = Align::Centre;
    std::optional<Color> color;
    /// The picture of <sprite=0>.
    std::string sprite = "ui/icon/coin";
};

Text* Label(Of parent, std::string name, const LabelOptions& options = {});

struct SpriteOptions {
    /// In world units.
    Vec2 at;
    float scale = 1;
    float rotation = 0;
    Color color;
};

/// A picture in the world, or on a `Stage`. An empty `picture` leaves it to the rules to set one.
wk::Sprite* Sprite(Of parent, std::string name, std::string_view picture, const SpriteOptions& options = {});
/// A place in the interface where sprites and monsters stand as in the world, `scale` times as large.
Node* Stage(Of parent, std::string name, const Place& place = {}, float scale = 1);

}  // namespace wk::ui
