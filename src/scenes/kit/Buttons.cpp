/*
 * Builds the kit's buttons and the small signs that sit on a widget's corner. Button and Tappable
 * both start from BareButton and hang a node named "face" below it, which moves or squashes
 * through an onPress handler. FaceOf, LabelOf and IconOf find the parts again by node name, so
 * those names have to match on both sides.
 */
#include "scenes/kit/Buttons.h"

#include "engine/tween/Tween.h"
#include "scenes/kit/Motion.h"

namespace wk::ui {
namespace {

constexpr Vec2 kWordsButtonSize{420, 150};
constexpr float kLip = 18;
constexpr float kSink = 12;
constexpr float kSideMargin = 26;

wk::Button* BareButton(Of parent, std::string name, const Place& place) {
    Node& node = *Group(parent, std::move(name), place);
    node.Add<HitArea>();
    return &node.Add<wk::Button>();
}

// Sets the icon at the left margin and centres the label in what remains. For 420 x 150 with both,
// the icon is 93 wide at x = 26 + (93 - 420) / 2 = -137.5, and the label gets 420 - 52 - 101.7 =
// 266.3.
void FillFace(Node& face, const ButtonOptions& options, Vec2 size, bool hasLabel) {
    const float iconSide = std::min(size.x, size.y) * (hasLabel ? 0.62f : 0.68f);
    const float iconRoom = options.icon.empty() ? 0 : iconSide + kSideMargin / 3;
    if (!options.icon.empty()) {
        const float x = hasLabel ? kSideMargin + (iconSide - size.x) / 2 : 0;
        Image(face, "icon", options.icon, {.at = {x, 0}, .size = {iconSide, iconSide}});
    }
    if (!hasLabel) return;
    Label(face, "label",
          {.at = {iconRoom / 2, 0},
           .size = {size.x - 2 * kSideMargin - iconRoom, size.y - 2 * kLip},
           .term = options.term,
           .text = options.text,
           .fontSize = options.fontSize > 0 ? options.fontSize : size.y * 0.43f,
           .style = TextStyle::Outlined,
           .sprite = options.sprite});
}

}  // namespace

wk::Button* Button(Of parent, std::string name, const ButtonOptions& options) {
    // With neither words nor icon the button still gets an empty label, so LabelOf works and the
    // text can be set later.
    const bool hasWords = !options.term.empty() || !options.text.empty() || options.icon.empty();
    const Vec2 size = options.size != Vec2{} ? options.size : hasWords ? kWordsButtonSize : kTouchSize;
    wk::Button* button = BareButton(parent, std::move(name), {options.at, size, options.anchor});

    // The shadow hangs on the button and not on the body, so it stays put while the body sinks.
    Image(button, "shadow", "ui/kit/round", {.at = {0, -12}, .anchor = kStretch, .color = kInk.WithAlpha(0.25f)});
    Node& body = Image(button, "body", "ui/kit/round", {.anchor = kStretch, .color = options.paint.lip})->node();
    // Leaves the lowest 18 units of the body uncovered as the lip. At a height of 150 the top side
    // is 132 high, centred 66 below the upper edge.
    const Place top{{0, (kLip - size.y) / 2}, {size.x, size.y - kLip}, kTop};
    Image(body, "top", "ui/kit/round", {top.at, top.size, top.anchor, options.paint.face});
    Image(body, "frame", "ui/kit/buttonFrame", {.anchor = kStretch});
    FillFace(*Group(body, "face", top), options, size, hasWords);

    button->onPress.Add(button, [&body](bool isDown) {
        // The body is stretched, so -12 makes it 12 shorter, and moving it down by half of that
        // keeps its lower edge still. The top side hangs from the upper edge and sinks by 12,
        // leaving 6 of the lip's 18.
        body.size.y = isDown ? -kSink : 0;
        body.position.y = body.size.y / 2;
    });
    return button;
}

wk::Button* CloseButton(Of panel, std::string name) {
    return Button(panel, std::move(name),
                  {.at = {-40, -36}, .size = kTouchSize, .anchor = kTopRight, .paint = kRed, .icon = "ui/icon/close"});
}

wk::Button* Tappable(Of parent, std::string name, const Place& place) {
    wk::Button* button = BareButton(parent, std::move(name), place);
    Node& face = *Cover(button, "face");
    button->onPress.Add(button, [&face, squash = Tween()](bool isDown) mutable {
        // Ends the squash still running, or a quick tap would leave two tweens pulling at the same
        // scale.
        squash.Kill();
        squash = Tweens::Scale(face, isDown ? 0.92f : 1, 0.12f).SetEase(Ease::OutBack).Real();
    });
    return button;
}

Node& FaceOf(const wk::Button* button) { return *button->node().Find("face"); }
// Needs a face with a "label" child, which a Button with an icon and no words lacks; the result of
// Find is used unchecked. IconOf needs an "icon" in the same way.
Text* LabelOf(const wk::Button* button) { return FaceOf(button).Find("label")->Get<Text>(); }
wk::Image* IconOf(const wk::Button* button) { return FaceOf(button).Find("icon")->Get<wk::Image>(); }

wk::Button* CornerButton(Of screen, std::string name, Paint paint, std::string icon) {
    return Button(screen, std::move(name),
                  {.at = {-110, -110}, .anchor = kTopRight, .paint = paint, .icon = std::move(icon)});
}

Node* Badge(Of parent, std::string name) {
    Node& badge = Image(parent, std::move(name), "ui/kit/badge", {.at = {-12, -12}, .anchor = kTopRight})->node();
    Pulse(badge, 0.15f, 0.8f);
    return &badge;
}

Node* VideoTag(Of parent, std::string name) {
    const ImageOptions options{.at = {14, -8}, .size = {80, 80}, .anchor = kTopLeft, .rotation = 12};
    return &Image(parent, std::move(name), "ui/icon/video", options)->node();
}

}  // namespace wk::ui
