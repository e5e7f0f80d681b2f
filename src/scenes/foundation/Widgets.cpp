/*
 * Assembles small shared widgets from the kit's pictures, labels and buttons, and wires the parts
 * into the component that runs each one. A builder adds the component to a node under the given
 * parent, fills in its pointers and returns it, so the node tree keeps the widget and the caller
 * only borrows it. Glint and CounterBounce supply two animators that CoinCounter uses, and that
 * other counters can share.
 */
#include "scenes/foundation/Widgets.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/settings/Toggle.h"
#include "foundation/widgets/CoinUI.h"
#include "foundation/widgets/CurrencyUpText.h"
#include "foundation/widgets/LoadingFindEnemy.h"
#include "foundation/widgets/WaitLoadingUI.h"
#include "scenes/kit/Kit.h"

namespace wk::ui {

namespace {

// One face of a switch. `side` mirrors it: 1 puts the sign at -48 and the knob at 54, and -1 swaps
// them over. The track is 16 smaller than the frame each way, which leaves a dark rim around it.
Node* SwitchSide(Of face, std::string name, Paint paint, float side, std::string_view icon) {
    Node* state = Cover(face, std::move(name));
    Pill(state, "track", {.size = {-16, -16}, .anchor = kStretch, .color = paint.face});
    Image(state, "sign", icon, {.at = {-48 * side, 0}, .size = {60, 60}});
    Image(state, "knob", "ui/kit/disc", {.at = {54 * side, 0}, .size = {116, 116}});
    return state;
}

}  // namespace

Animator* Glint(Of pill) {
    Node* glint = &Image(pill, "glint", "fx/bit/sparkle", {.at = {0, 26}, .size = {70, 70}})->node();
    glint->SetScale(0);
    auto& animator = glint->Add<Animator>();
    animator.timeBase = TimeBase::Real;
    // The scale is back at 0 when the sparkle reaches the far end, the same as in "Rest", so going
    // from one state to the other shows no jump.
    animator.clips["Shine"].tracks = {{glint, Property::X, {{0, -120}, {0.45f, 120}}},
                                      {glint, Property::Scale, {{0, 0}, {0.15f, 1}, {0.45f, 0}}}};
    animator.clips["Rest"].tracks = {{glint, Property::Scale, {{0, 0}}}};
    animator.defaultState = "Rest";
    return &animator;
}

Animator* CounterBounce(Of icon) {
    auto& animator = icon.node.Add<Animator>();
    animator.timeBase = TimeBase::Real;
    // Starts at once at 1.25 and settles on 1, the scale that "Rest" holds. The icon's own scale
    // is driven here, so a different scale set on that node would not last.
    animator.clips["GetGold"].tracks = {{&icon.node, Property::Scale, {{0, 1.25f}, {0.3f, 1, Ease::OutBack}}}};
    animator.clips["Rest"].tracks = {{&icon.node, Property::Scale, {{0, 1}}}};
    animator.defaultState = "Rest";
    return &animator;
}

CoinUI* CoinCounter(Of parent, bool isTappable, const Place& place) {
    auto& counter = Holder<CoinUI>(parent, {place.at, {380, 130}, place.anchor});
    counter.showButton = Tappable(counter, "showButton", {.size = {380, 144}});
    counter.showButton->interactable = isTappable;
    counter.showButton->node().takesInput = isTappable;

    Node& face = FaceOf(counter.showButton);
    // The type needs its wk:: here, because inside wk::ui plain Image is the builder function.
    wk::Image* pill = Pill(face, "pill", {.size = {330, 88}, .color = kSmoke});
    counter.coinText =
        Label(face, "coinText",
              {.at = {isTappable ? 10 : 40, 0}, .size = {170, 80}, .fontSize = 56, .style = TextStyle::Light});
    counter.coinText->wraps = false;
    counter.coinObject = &Image(face, "coinObject", "ui/icon/coin", {.at = {-134, 0}})->node();
    counter.plusObject =
        &Image(face, "plusObject", "ui/kit/disc", {.at = {144, 0}, .size = {96, 96}, .color = kGreen.face})->node();
    Image(counter.plusObject, "plus", "ui/icon/plus", {.size = {62, 62}});
    counter.uIShiny = Glint(pill);

    counter.animator = CounterBounce(counter.coinObject);
    return &counter;
}

Toggle* Switch(Of parent, std::string name, const Place& place) {
    const wk::Button* button = Tappable(parent, std::move(name), {place.at, {240, kTouchSize.y}, place.anchor});
    wk::Image* frame = Pill(FaceOf(button), "frame", {.size = {220, 104}, .color = kInk});
    auto& toggle = button->node().Add<Toggle>();
    toggle.onObject = SwitchSide(frame, "onObject", kGreen, 1, "ui/icon/tick");
    // The two faces lie in the same place, so only one may show. A new switch starts with the "on"
    // face visible.
    toggle.offObject = Hidden(SwitchSide(frame, "offObject", kGrey, -1, "ui/icon/close"));
    return &toggle;
}

CurrencyUpTextPooling* GainLabels(Of parent, std::string name, std::string currency) {
    auto& pool = Group(parent, std::move(name))->Add<CurrencyUpTextPooling>();
    // The pool calls this after GainLabels has returned, so the lambda owns its copy of `currency`
    // rather than referring to the parameter.
    pool.prefab = [currency = std::move(currency)](Node& holder) -> CurrencyUpText& {
        auto& gain = Holder<CurrencyUpText>(holder);
        gain.valueText = Label(gain, "valueText", {.fontSize = 68, .style = TextStyle::Outlined, .sprite = currency});
        return gain;
    };
    return &pool;
}

SkeletonAnimation* GameTitle(Of parent, const Place& place) {
    auto& title = Group(parent, "title", place)->Add<SkeletonAnimation>("title", "Idle");
    title.color = kGold.face;
    title.timeBase = TimeBase::Real;
    return &title;
}

LoadingFindEnemy* RivalSearch(Of parent, const Place& place) {
    auto& search = Holder<LoadingFindEnemy>(parent, place);
    // Made transparent rather than switched off, unlike LoadingOverlay, so the node stays active
    // while unseen.
    search.node().alpha = 0;
    search.loadingFindEnemyState = &search.node().Add<StateCanvasGroup>();
    Pill(search, "plate", {.size = {760, 300}, .color = kSmoke});
    Sway(Image(search, "lens", "duel/prop/lens", {.at = {-130, -50}, .size = {150, 150}}), 14, 1);
    search.matchingText =
        Label(search, "matchingText", {.at = {0, 80}, .size = {700, 90}, .fontSize = 60, .style = TextStyle::Outlined});
    search.numberCountUpText =
        Label(search, "numberCountUpText", {.at = {70, -50}, .fontSize = 110, .style = TextStyle::Title});
    return &search;
}

WaitLoadingUI* LoadingOverlay(Of parent) {
    auto& overlay = Holder<WaitLoadingUI>(parent, {.anchor = kStretch});
    // The backdrop takes the touches, so that nothing under the overlay can be pressed while it is
    // up.
    Backdrop(overlay, "loading/background", std::nullopt)->raycastTarget = true;
    overlay.titleAndroid = &GameTitle(overlay, {.at = {0, 300}})->node();
    overlay.textLoading = Label(overlay, "textLoading", {.fontSize = 68, .style = TextStyle::Outlined});
    return Hidden(&overlay);
}

}  // namespace wk::ui
