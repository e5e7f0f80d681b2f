/*
 * Builds the basic nodes, images, labels and world sprites that the rest of the kit is put
 * together from. Each builder adds a child under the given parent and returns a pointer into the
 * node tree, so the caller can go on adjusting it. Interface pieces pass through Group, which sets
 * place, size and anchors; Panel, Card, Pill, Shade and Backdrop are Image with some settings
 * fixed. Sprite goes around Group, because it takes a scale instead of a size.
 */
#include "scenes/kit/Basics.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace wk::ui {
namespace {

constexpr Vec2 kBackdropSize{1440, 2400};
constexpr float kOutlinePerFontSize = 0.11f;

// An empty name gives null without a lookup, so a widget can be built now and get its picture
// later.
const Picture* PictureOrNone(std::string_view name) { return name.empty() ? nullptr : Pictures::Get(name); }

// Outlined and Light are both white here; Label tells them apart by adding the outline.
Color ColorOf(TextStyle style) {
    if (style == TextStyle::Ink) return kInk;
    return style == TextStyle::Title ? kGold.face : kWhite;
}

}  // namespace

Node* Group(Of parent, std::string name, const Place& place) {
    Node& node = parent.node.AddChild(std::move(name), place.at);
    node.size = place.size;
    node.anchors = place.anchor;
    return &node;
}

Node* Cover(Of parent, std::string name) { return Group(parent, std::move(name), {.anchor = kStretch}); }

wk::Image* Image(Of parent, std::string name, std::string_view picture, const ImageOptions& options) {
    Node& node = *Group(parent, std::move(name), {options.at, options.size, options.anchor});
    node.rotation = options.rotation;
    auto& image = node.Add<wk::Image>();
    image.picture = PictureOrNone(picture);
    image.color = options.color;
    const bool isStretched = options.anchor.min != options.anchor.max;
    // Under stretched anchors a zero size already means "exactly the parent's span", so the
    // picture's size must not replace it. Stretching along one axis counts too, as with kAlongTop.
    if (image.picture && options.size == Vec2{} && !isStretched) node.size = image.picture->bounds.Size();
    return &image;
}

wk::Image* Panel(Of parent, std::string name, const ImageOptions& options) {
    wk::Image* panel = Image(parent, std::move(name), "ui/kit/panel", options);
    panel->raycastTarget = true;
    return panel;
}

wk::Image* Card(Of parent, std::string name, const ImageOptions& options) {
    return Image(parent, std::move(name), "ui/kit/card", options);
}

wk::Image* Pill(Of parent, std::string name, const ImageOptions& options) {
    return Image(parent, std::move(name), "ui/kit/pill", options);
}

wk::Image* FocusFrame(Of parent, std::string name) {
    // The size is added to the stretched span: a 200 x 100 parent gets a 210 x 110 frame, 5 beyond
    // each edge.
    return Image(parent, std::move(name), "ui/kit/focus", {.size = {10, 10}, .anchor = kStretch, .color = kGreen.lip});
}

wk::Image* Shade(Of parent, std::string name, Color color) {
    wk::Image* shade = Image(parent, std::move(name), {}, {.anchor = kStretch, .color = color});
    shade->isSolid = true;
    shade->raycastTarget = true;
    return shade;
}

Node* Blocker(Of parent, std::string name) { return &Cover(parent, std::move(name))->Add<HitArea>().node(); }

wk::Image* Backdrop(Of parent, std::string_view picture, std::optional<SortingLayer> layer) {
    // Screens beyond 3:4 and 9:20 need it larger.
    const float aspect = Camera::Main().Aspect();
    const Vec2 canvas{Canvas::kReferenceSize.y * aspect, Canvas::kReferenceSize.x / aspect};
    // One factor for both sides keeps the proportions, and the 1 stops the picture from shrinking.
    // A canvas of 1800 x 2400 gives max(1, 1.25, 1) = 1.25, so the picture becomes 1800 x 3000.
    const float zoom = std::max({1.0f, canvas.x / kBackdropSize.x, canvas.y / kBackdropSize.y});
    wk::Image* backdrop = Image(parent, "backdrop", picture, {.size = kBackdropSize * zoom});
    if (layer) backdrop->node().sorting = Sorting{*layer};
    return backdrop;
}

Text* Label(Of parent, std::string name, const LabelOptions& options) {
    auto& label = Group(parent, std::move(name), {options.at, options.size, options.anchor})->Add<Text>();
    label.font = options.style == TextStyle::Title ? Font::Title : Font::Body;
    label.fontSize = options.fontSize;
    label.align = options.align;
    label.color = options.color.value_or(ColorOf(options.style));
    label.sprites = {Pictures::Get(options.sprite)};
    if (options.style == TextStyle::Outlined || options.style == TextStyle::Title) {
        label.outlineColor = kInk;
        label.outlineWidth = options.fontSize * kOutlinePerFontSize;
    }
    // A term wins over a text when both are given.
    if (options.term.empty()) {
        label.SetText(options.text);
    } else {
        label.SetTerm(options.term);
    }
    return &label;
}

wk::Sprite* Sprite(Of parent, std::string name, std::string_view picture, const SpriteOptions& options) {
    Node& node = parent.node.AddChild(std::move(name), options.at);
    node.SetScale(options.scale);
    node.rotation = options.rotation;
    auto& sprite = node.Add<wk::Sprite>();
    sprite.picture = PictureOrNone(picture);
    sprite.color = options.color;
    return &sprite;
}

Node* Stage(Of parent, std::string name, const Place& place, float scale) {
    // Only the place's position and anchor are used; its size is not passed on, since a stage is
    // sized by its scale.
    Node* stage = Group(parent, std::move(name), {.at = place.at, .anchor = place.anchor});
    stage->SetScale(kPixelsPerUnit * scale);
    stage->Add<WorldUnits>();
    return stage;
}

}  // namespace wk::ui
