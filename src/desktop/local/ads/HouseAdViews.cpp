/*
 * Draws a house ad on the caller's node and ties its buttons to the caller's callbacks; closing
 * the view is left to those callbacks. `FullScreen` and `Video` are both built on `AddShow`, which
 * also pauses the game, while `Banner` and `Expanded` stand on `AddStrip`. Layers are added from
 * back to front.
 */
#include "desktop/local/ads/HouseAdViews.h"

#include "desktop/local/ads/AdView.h"
#include "desktop/local/ads/HouseAd.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "scenes/ads/AdWidgets.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

constexpr float kVideoSeconds = 4;
constexpr float kExpandedHeight = 560;

void OnClick(Button* button, Callback action) { button->onClick.Add(button, std::move(action)); }

// The shadow and the pet both sit at the group's origin, so `feet` and `scale` move and resize
// them together.
void AddPresenter(ui::Of parent, const HouseAd& ad, const ui::Place& feet, float scale) {
    Node& node = *ui::Group(parent, "presenter", feet);
    node.SetScale(scale);
    ui::Image(node, "shadow", "fx/bit/dot", {.size = {760, 130}, .color = ui::kInk.WithAlpha(0.2f)})->preserveAspect =
        false;
    auto& pet = node.AddChild("pet").Add<SkeletonAnimation>("pet", ad.animation);
    pet.SetSkin(ad.skin);
    // The full-screen formats pause the game, and the pet has to go on moving.
    pet.timeBase = TimeBase::Real;
}

/// A strip of the ad's colour along the bottom, under an ink line.
Node& AddStrip(Node& view, const HouseAd& ad, float height) {
    // Half the height puts the bottom edge on the screen's: at 560 the centre is at 280 and the
    // strip runs from 0 to 560.
    Node& strip = *ui::Group(view, "strip", {.at = {0, height / 2}, .size = {0, height}, .anchor = ui::kAlongBottom});
    ui::Shade(strip, "ground", ad.paint.lip);
    // Centred 4 below the top and 8 tall, the line lies just inside the strip, so it survives when
    // `Expanded` clips the children.
    ui::Shade(ui::Group(strip, "edge", {.at = {0, -4}, .size = {0, 8}, .anchor = ui::kAlongTop}), "line", ui::kInk);
    return strip;
}

void AddShow(Node& view, const HouseAd& ad) {
    // Ties the pause to this node: the game stands still while the view is shown and goes on once
    // it is gone.
    view.Add<CoversGame>();
    // The backdrop takes the taps that miss the buttons, so they don't reach what lies below.
    ui::Backdrop(view, ad.backdrop, std::nullopt)->raycastTarget = true;
    ui::Rays(view, {0, 40}, 1200, kWhite.WithAlpha(0.7f));
    AddPresenter(view, ad, {.at = {0, -400}}, 0.74f);

    constexpr std::array<Vec2, 3> kSpots{{{-390, 290}, {395, 200}, {-400, -190}}};
    for (std::size_t index = 0; index < kSpots.size(); ++index) {
        // The turn staggers the props so that they don't move as one: the bob gets 0.7, 0.82 and
        // 0.94, and the entrance 0.4, 0.9 and 1.4.
        const auto turn = static_cast<float>(index);
        Node* prop = ui::Group(view, "prop", {.at = kSpots[index]});
        Image* picture = ui::Image(prop, "picture", ad.props[index], {.size = {210, 210}});
        // The idle motion is on the picture and the entrance on its parent, so the two don't work
        // on the same node.
        ui::Bob(picture, 26, 0.7f + 0.12f * turn);
        ui::Sway(picture, 12, 1.1f + 0.2f * turn);
        ui::PopIn(prop, 0.4f + 0.5f * turn);
    }
    ui::Ambience(view, "confetti", {ui::ConfettiRain()}, {.anchor = ui::kTop});
    ui::Pulse(
        ui::Label(
            view, "title",
            {.at = {0, 600}, .size = {960, 200}, .term = ad.titleTerm, .fontSize = 116, .style = ui::TextStyle::Title}),
        0.04f, 0.9f);
    Image* card = ui::Panel(view, "card", {.at = {0, -600}, .size = {900, 220}});
    ui::Label(card, "body", {.at = {0, 6}, .size = {800, 160}, .term = ad.bodyTerm, .fontSize = 58});
    ui::PopIn(card, 0.2f);
    ui::AdTag(view, {.at = {100, -110}, .size = {120, 68}, .anchor = ui::kTopLeft});
    PlayAdSound(view, "sfx/adJingle");
}

void AddCloseButton(Node& view, ui::Paint paint, Callback close) {
    OnClick(ui::Button(view, "closeButton",
                       {.at = {-110, -110}, .anchor = ui::kTopRight, .paint = paint, .icon = "ui/icon/close"}),
            std::move(close));
}

}  // namespace

void HouseAdViews::FullScreen(Node& view, const HouseAd& ad, Callback close) {
    AddShow(view, ad);
    AddCloseButton(view, ui::kRed, std::move(close));
}

void HouseAdViews::Video(Node& view, const HouseAd& ad, Callback finish, Callback skip) {
    AddShow(view, ad);
    // A tap here runs `skip`, and only the end of the countdown runs `finish`, so the caller can
    // tell a watched clip from a skipped one.
    AddCloseButton(view, ui::kGrey, std::move(skip));
    Node* progress = ui::Group(view, "progress", {.at = {0, 140}, .anchor = ui::kBottom});
    Image* bar = ui::Bar(progress, "bar", {.at = {-50, 0}, .size = {780, 76}}, ui::kGold);
    Text* countdown = ui::Label(progress, "countdown", {.at = {-50, 0}, .style = ui::TextStyle::Outlined});
    ui::Sway(ui::Image(progress, "prize", "ui/icon/gift", {.at = {385, 10}, .size = {150, 150}}), 10, 0.6f);
    // Takes the seconds that are left. At 2.5 the bar is 1 - 2.5 / 4 = 0.375 full and the label
    // says 3; rounding up keeps 0 off the label until the time is really over.
    const auto show = [bar, countdown](float left) {
        bar->fillAmount = 1 - left / kVideoSeconds;
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    };
    // Sets the bar and the number before the tween's first step.
    show(kVideoSeconds);
    // Runs from 4 to 0 in 4 seconds. It has to be linear for the value to equal the seconds left,
    // and on real time because `AddShow` has paused the game.
    Tweens::Value(view, kVideoSeconds, 0, kVideoSeconds, show).Linear().Real().OnComplete(std::move(finish));
}

void HouseAdViews::Banner(Node& view, const HouseAd& ad) {
    Node& strip = AddStrip(view, ad, ui::kBannerHeight);
    ui::Sway(ui::Image(strip, "icon", ad.icon, {.at = {-440, -4}, .size = {120, 120}}), 7, 1.6f);
    // The text runs from -360 to 400, which clears the icon, whose right edge is at -380.
    ui::Label(strip, "title",
              {.at = {20, 24},
               .size = {760, 64},
               .term = ad.titleTerm,
               .fontSize = 48,
               .style = ui::TextStyle::Outlined,
               .align = Align::Left});
    ui::Label(strip, "body",
              {.at = {20, -36},
               .size = {760, 50},
               .term = ad.bodyTerm,
               .fontSize = 34,
               .style = ui::TextStyle::Light,
               .align = Align::Left});
    ui::AdTag(strip, {.at = {-62, -48}, .size = {84, 48}, .anchor = ui::kTopRight});
}

void HouseAdViews::Expanded(Node& view, const HouseAd& ad, Callback collapse) {
    Node& strip = AddStrip(view, ad, kExpandedHeight);
    // The rays are larger than the strip, 760 against 560, and would spill over the game.
    strip.clipsChildren = true;
    ui::Rays(strip, {-310, -10}, 760, ad.paint.face);
    AddPresenter(strip, ad, {.at = {-310, -230}}, 0.42f);
    ui::Label(
        strip, "title",
        {.at = {210, 30}, .size = {580, 160}, .term = ad.titleTerm, .fontSize = 72, .style = ui::TextStyle::Title});
    ui::Label(
        strip, "body",
        {.at = {210, -150}, .size = {560, 170}, .term = ad.bodyTerm, .fontSize = 44, .style = ui::TextStyle::Light});
    ui::AdTag(strip, {.at = {62, -48}, .size = {84, 48}, .anchor = ui::kTopLeft});
    Button* button = ui::Button(strip, "collapseButton",
                                {.at = {-95, -95}, .anchor = ui::kTopRight, .paint = ui::kGold, .icon = "ui/icon/up"});
    // The up icon is turned half round to point down, the way the strip collapses.
    ui::IconOf(button)->node().rotation = 180;
    OnClick(button, std::move(collapse));
}

void HouseAdViews::Rectangle(Node& view, const HouseAd& ad, Vec2 topLeft, Vec2 size, Callback close) {
    // `at` is the card's centre, with y growing upwards from the top left corner. A `topLeft` of
    // (40, 100) and a size of (600, 500) give (340, -350).
    Image* card = ui::Card(view, "card",
                           {.at = {topLeft.x + size.x / 2, -topLeft.y - size.y / 2},
                            .size = size,
                            .anchor = ui::kTopLeft,
                            .color = ad.paint.lip});
    // Keeps taps on the card from reaching a control under it.
    card->raycastTarget = true;
    ui::Rays(card, {0, 60}, 300, ad.paint.face);
    ui::Bob(ui::Image(card, "icon", ad.icon, {.at = {0, 70}, .size = {220, 220}}), 10, 1.2f);
    ui::Label(card, "title",
              {.at = {0, -75}, .size = {size.x - 50, 70}, .term = ad.titleTerm, .style = ui::TextStyle::Title});
    ui::Label(card, "body",
              {.at = {0, -150},
               .size = {size.x - 60, 80},
               .term = ad.bodyTerm,
               .fontSize = 32,
               .style = ui::TextStyle::Light});
    ui::AdTag(card, {.at = {70, -52}, .size = {84, 48}, .anchor = ui::kTopLeft});
    OnClick(ui::CloseButton(card), std::move(close));
}

Button* HouseAdViews::Logo(Node& view, const HouseAd& ad, const Rect& area) {
    Image* card = ui::Card(view, "card", {.anchor = {area.min, area.max}, .color = ad.paint.face});
    // The card lets taps through to the game, as this format doesn't pause it; only the button is
    // there to be tapped.
    card->raycastTarget = false;
    // On a stretched anchor the size is added to the card's own, so -36 leaves a margin of 18 on
    // each side.
    ui::Pulse(ui::Image(card, "icon", ad.icon, {.size = {-36, -36}, .anchor = ui::kStretch}), 0.08f, 0.6f);
    ui::Bob(ui::Image(card, "note", "ui/icon/music", {.at = {10, -10}, .size = {56, 56}, .anchor = ui::kTopLeft}), 8,
            0.6f);
    ui::AdTag(card, {.size = {76, 42}, .anchor = ui::kBottom});
    PlayAdSound(view, "sfx/audioLogo");
    // The caller gets the button hidden and decides when to switch it on.
    return ui::Hidden(ui::Button(
        card, "actionButton",
        {.at = {-12, -12}, .size = {72, 72}, .anchor = ui::kTopRight, .paint = ui::kRed, .icon = "ui/icon/close"}));
}

}  // namespace wk
