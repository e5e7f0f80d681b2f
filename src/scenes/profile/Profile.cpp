/*
 * Builds the profile popup, the avatar chooser and two small widgets that show an avatar with a
 * name. BuildProfile hangs both popups under the scene's popup node and stores them on the game
 * object. The builders make nodes and hand the popups pointers to them; the avatar pictures, the
 * name and the record values are left empty here. Both widgets return an InforHuman with its
 * avatar and nameText set, and share NameLabel so that names look and behave alike.
 */
#include "scenes/profile/Profile.h"

#include "battle/profile/AvatarUserPopup.h"
#include "battle/profile/ElementAvatar.h"
#include "battle/profile/InforHuman.h"
#include "battle/profile/InforUserPopup.h"
#include "foundation/GameManager.h"
#include "scenes/GameScene.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

// Bounds only what is typed into the profile's field. NameLabel does not rely on it and copes with
// a name of any width.
constexpr int kLongestName = 14;

/// What the player typed is shown as it stands.
Text* NameLabel(ui::Of plate, Vec2 at, Vec2 size) {
    // The font follows the label's height: 84 in Portrait gives about 54, 76 in PlayerBadge about
    // 49.
    Text* label = ui::Label(plate, "nameText",
                            {.at = at, .size = size, .fontSize = size.y * 0.64f, .style = ui::TextStyle::Light});
    // Without rich text, markup characters in a name appear as characters and cannot restyle the
    // label.
    label->isRich = false;
    // A name too wide for its plate stays on one line and ends in an ellipsis, so it cannot spill
    // over the plate's lower edge.
    label->wraps = false;
    label->ellipsizes = true;
    return label;
}

// Returns only the value label, which gets `name` but no text here; `term` is the caption. The
// caption ends at 150 and the value starts at 160, so a wider value needs a narrower caption.
Text* RecordRow(Node& panel, float y, std::string name, std::string_view icon, std::string term) {
    const Image* row = ui::Pill(panel, "row", {.at = {0, y}, .size = {760, 128}, .color = ui::kSand});
    ui::Image(row, "icon", icon, {.at = {-300, 0}, .size = {100, 100}});
    ui::Label(row, "label", {.at = {-40, 0}, .size = {380, 100}, .term = std::move(term), .align = Align::Left});
    return ui::Label(row, std::move(name),
                     {.at = {250, 0},
                      .size = {180, 100},
                      .fontSize = 68,
                      .style = ui::TextStyle::Outlined,
                      .align = Align::Right,
                      .color = ui::kGold.face});
}

InforUserPopup* BuildInforUser(Node& parent) {
    auto& popup = ui::Popup<InforUserPopup>(parent, {.size = {880, 1180}, .title = "ProfileTitle"});
    Node& panel = ui::PanelOf(popup);
    popup.avatarUserDatas = AvatarUserDatas::Load();

    ui::Rays(panel, {0, 300}, 520);
    // The portrait and its tag lie on this button's face, so the whole picture can be tapped to
    // change the avatar.
    popup.avatarChangeButton = ui::Tappable(panel, "avatarChangeButton", {.at = {0, 300}, .size = {330, 330}});
    Node& face = ui::FaceOf(popup.avatarChangeButton);
    popup.avatarImage = ui::Image(face, "avatarImage", {}, {.size = {310, 310}});
    const Image* tag =
        ui::Image(face, "tag", "ui/kit/disc", {.at = {135, -110}, .size = {112, 112}, .color = ui::kBlue.face});
    ui::Image(tag, "icon", "ui/icon/replay", {.size = {68, 68}});

    popup.userNameInputText = ui::Field(panel, "userNameInputText", {.at = {0, 40}, .size = {620, 136}}, kLongestName);
    // The label gives up width for the pencil, which is anchored to the field's right edge.
    popup.userNameInputText->label->node().size.x = -150;
    ui::Image(popup.userNameInputText, "pencil", "ui/icon/pencil",
              {.at = {-20, 14}, .size = {96, 96}, .anchor = ui::kRight});

    // The rows step down by 148, which leaves gaps of 20 between pills 128 high.
    popup.valueTotalGameText = RecordRow(panel, -140, "valueTotalGameText", "ui/icon/swords", "ProfileBattles");
    popup.valueTotalWinText = RecordRow(panel, -288, "valueTotalWinText", "ui/icon/trophy", "ProfileWins");
    popup.valueHighestScoreText = RecordRow(panel, -436, "valueHighestScoreText", "ui/icon/star", "ProfileBest");
    popup.closeButton = ui::CloseButton(panel);
    return &popup;
}

// Given to the chooser as elementPrefab, so each call adds one more cell to the grid.
ElementAvatar& BuildAvatarCell(Node& grid) {
    auto& cell = ui::Holder<ElementAvatar>(grid);
    cell.button = ui::Tappable(cell, "button", {.size = {184, 184}});
    cell.avatarImage = ui::Image(ui::FaceOf(cell.button), "avatarImage", {}, {.size = {180, 180}});
    // At 208 on a cell of 184, the mark stands out 12 on each side, still within the grid's gaps
    // of 22 and 28.
    cell.chooseImage =
        ui::Hidden(ui::Image(ui::FaceOf(cell.button), "chooseImage", "profile/mark", {.size = {208, 208}}));
    return cell;
}

AvatarUserPopup* BuildAvatarUser(Node& parent) {
    auto& popup =
        ui::Popup<AvatarUserPopup>(parent, {.size = {960, 1260}, .title = "ProfileAvatars", .paint = ui::kPink});
    Node& panel = ui::PanelOf(popup);
    ui::Rays(panel, {0, 340}, 520);
    popup.avatarMainImage = ui::Image(panel, "avatarMainImage", {}, {.at = {0, 340}, .size = {310, 310}});
    const Image* tray = ui::Pill(panel, "tray", {.at = {0, -210}, .size = {870, 680}, .color = ui::kSand});
    // Four cells and three gaps take 4 * 184 + 3 * 22 = 802 of the tray's 870. Three rows take 608
    // of its 680; a fourth would need 820 and not fit.
    popup.grid = ui::Grid(ui::Group(tray, "grid"), {.cell = {184, 184}, .columns = 4, .spacing = {22, 28}});
    popup.elementPrefab = BuildAvatarCell;
    popup.closeButton = ui::CloseButton(panel);
    return &popup;
}

}  // namespace

void BuildProfile(const GameScene& scene) {
    scene.game.inforUserPopup = BuildInforUser(scene.popups);
    scene.game.avatarUserPopup = BuildAvatarUser(scene.popups);
}

// The plate's centre is 56 below the avatar's lower edge and the plate is 92 high, which leaves a
// gap of 10. Callers need 102 free below the avatar, and 40 on each side for the wider plate.
InforHuman* ui::Portrait(Of parent, std::string name, const Place& place) {
    const float side = place.size.x;
    auto& badge = Group(parent, std::move(name), place)->Add<InforHuman>();
    badge.avatar = Image(badge, "avatar", {}, {.size = {side, side}});
    // Inside a function of `ui`, plain `Image` means the builder ui::Image, so the type needs its
    // namespace.
    const wk::Image* plate =
        Pill(badge, "plate", {.at = {0, -side / 2 - 56}, .size = {side + 80, 92}, .color = kSmoke});
    badge.nameText = NameLabel(plate, {}, {side + 30, 84});
    return &badge;
}

// Takes only the position and anchor from `place`; a size given there has no effect. The avatar
// ends at -65 and covers the plate's left end, and the name starts at -54, just clear of it.
InforHuman* ui::PlayerBadge(Of parent, std::string name, const Place& place) {
    auto& badge = Group(parent, std::move(name), {place.at, {380, 130}, place.anchor})->Add<InforHuman>();
    const wk::Image* plate = Pill(badge, "plate", {.at = {20, 0}, .size = {340, 88}, .color = kSmoke});
    badge.nameText = NameLabel(plate, {36, 0}, {220, 76});
    badge.avatar = Image(badge, "avatar", {}, {.at = {-130, 0}, .size = {130, 130}});
    return &badge;
}

}  // namespace wk
