/*
 * Gives screens and popups their "Show" and "Hide" clips and builds a popup's shade, panel and
 * title ribbon. DressPopup starts from DressScreen and adds the panel's bounce to the same clips,
 * so fade and bounce run together. The later helpers find "panel" and "ribbon" by name.
 */
#include "scenes/kit/Screens.h"

#include "scenes/kit/Effects.h"

namespace wk::ui {
namespace {

constexpr float kFadeInTime = 0.2f;
constexpr float kFadeOutTime = 0.15f;
constexpr float kBounceTime = 0.3f;
constexpr float kRibbonHeight = 152;

}  // namespace

Animator* DressScreen(Node& node, const ScreenOptions& options) {
    node.SetActive(false);
    node.anchors = kStretch;
    if (options.blocksTaps) node.Add<HitArea>();
    auto& animator = node.Add<Animator>();
    animator.timeBase = options.time;
    animator.clips["Show"].tracks = {{&node, Property::Alpha, {{0, 0}, {kFadeInTime, 1, Ease::OutQuad}}}};
    animator.clips["Hide"].tracks = {{&node, Property::Alpha, {{0, 1}, {kFadeOutTime, 0, Ease::InQuad}}}};
    return &animator;
}

Animator* DressPopup(Node& node, const PopupOptions& options) {
    // Leaves blocksTaps off, because the shade below already catches taps over the whole screen.
    Animator* animator = DressScreen(node, {options.time});
    Shade(node, "dim");
    Node& panel = Panel(node, "panel", {.at = options.at, .size = options.size})->node();
    if (!options.title.empty()) {
        Ribbon(panel, options.title,
               {{0, kRibbonOverTop}, {std::min(options.size.x - 200, 680.0f), kRibbonHeight}, kTop}, options.paint);
    }
    animator->clips["Show"].tracks.push_back({&panel, Property::Scale, {{0, 0.6f}, {kBounceTime, 1, Ease::OutBack}}});
    animator->clips["Hide"].tracks.push_back({&panel, Property::Scale, {{0, 1}, {kFadeOutTime, 0.7f, Ease::InBack}}});
    return animator;
}

Node& PanelOf(Of popup) { return *popup.node.Find("panel"); }

// Needs a popup made with a title, as there is no ribbon otherwise. Anything added to the panel
// afterwards is drawn over the title again.
void TitleOnTop(Of popup) { PanelOf(popup).Find("ribbon")->SetAsLastSibling(); }

ParticleSystem* PopupConfetti(Of popup, Vec2 at) {
    ParticleSystem* confetti = Ambience(PanelOf(popup), "confetti", {ConfettiBurst()}, {.at = at});
    // The first child is drawn before its siblings but after the panel's own card, which sits on
    // the parent node.
    confetti->node().SetSiblingIndex(0);
    return confetti;
}

// The height is always kRibbonHeight; the place's own height is ignored.
Text* Ribbon(Of parent, const std::string& term, const Place& place, Paint paint) {
    wk::Image* ribbon =
        Image(parent, "ribbon", "ui/kit/ribbon", {place.at, {place.size.x, kRibbonHeight}, place.anchor, paint.face});
    return Label(
        ribbon, "title",
        {.at = {0, 16}, .size = {place.size.x - 170, 96}, .term = term, .fontSize = 64, .style = TextStyle::Outlined});
}

}  // namespace wk::ui
