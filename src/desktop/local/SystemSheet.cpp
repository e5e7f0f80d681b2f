/*
 * Builds a sheet on a canvas of its own in the persistent scene, from back to front: the shade,
 * the panel, then the badge. `Close` destroys the panel's parent, which is that canvas, so it must
 * be given the node that `Open` returned.
 */
#include "desktop/local/SystemSheet.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace wk {

namespace {

constexpr float kBadgeSide = 230;
/// How far the badge's centre sits below the panel's top edge, so that it rides on it.
constexpr float kBadgeDrop = 20;
constexpr float kBadgeLip = 12;
constexpr float kPictureShare = 0.6f;

void AddBadge(Node& panel, std::string_view picture) {
    const Vec2 size{kBadgeSide, kBadgeSide};
    // The lip goes in first and 12 lower, with centres at -32 and -20, so it shows under the face.
    ui::Image(panel, "badgeLip", "ui/kit/disc", {{0, -kBadgeDrop - kBadgeLip}, size, ui::kTop, ui::kBlue.lip});
    Image* badge = ui::Image(panel, "badge", "ui/kit/disc", {{0, -kBadgeDrop}, size, ui::kTop, ui::kBlue.face});
    const float side = kBadgeSide * kPictureShare;
    ui::Sway(ui::Image(badge, "picture", picture, {.size = {side, side}}), 6, 1.6f);
}

}  // namespace

Node& SystemSheet::Open(std::string name, Vec2 size, std::string_view picture) {
    Node& canvas = Canvas::Make(Scenes::Persistent(), std::move(name), {SortingLayer::System}).node();
    ui::Shade(canvas, "dim");
    Node& panel = ui::Panel(canvas, "panel", {.size = size})->node();
    ui::PopIn(panel);
    AddBadge(panel, picture);
    return panel;
}

void SystemSheet::Close(Node& panel) { panel.Parent()->Destroy(); }

}  // namespace wk
