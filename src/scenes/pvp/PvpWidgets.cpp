/*
 * Builds the pieces that PvP screens have in common: the main monster's skeleton, a power label, a
 * cell's portrait and a scrolling grid of cells. Each function adds nodes under the caller's
 * parent and returns or stores the parts that change later.
 */
#include "scenes/pvp/PvpWidgets.h"

#include "data/MonsterMainData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"

namespace wk {
namespace {

constexpr char kPowerSign[] = "ui/icon/swords";

}  // namespace

// The pick is read from the preferences once, when the view is built. The rival is monster 1,
// unless the player picked 1 and so meets 0; the two therefore always differ.
SkeletonAnimation* PvpWidgets::MainMonster(ui::Of parent, float scale, bool isRival) {
    auto& view = ui::Group(parent, "skeleton")->Add<SkeletonAnimation>();
    view.node().SetScale(scale);
    const int picked = Prefs().GetInt(DataGame::idMainMonsterPick_FBRemote);
    const int other = picked == 1 ? 0 : 1;
    MonsterMainData::Get().WithId(isRival ? other : picked).ApplyTo(view);
    return &view;
}

Text* PvpWidgets::PowerPlate(ui::Of parent, const std::string& name, const ui::Place& place, Color color) {
    // The label is 40 narrower and 8 shorter than its pill, to keep the text off the rounded ends.
    return ui::Label(
        ui::Pill(parent, name + "Plate", {place.at, place.size, place.anchor, color}), name,
        {.size = place.size - Vec2{40, 8}, .fontSize = 60, .style = ui::TextStyle::Outlined, .sprite = kPowerSign});
}

void PvpWidgets::AddPortrait(MonsterCell& cell, Node& parent) {
    Node* head = ui::Group(parent, "head", {.at = {0, 12}});
    // The face parts are laid out at full size and shrunk together, so they stay aligned.
    head->SetScale(0.23f);
    cell.faceImage = ui::Image(head, "faceImage", {});
    cell.eyeImage = ui::Image(head, "eyeImage", {});
    cell.mouthImage = ui::Image(head, "mouthImage", {});
    cell.accImage = ui::Image(head, "accImage", {});

    Image* plate = ui::Pill(parent, "plate", {.at = {0, -76}, .size = {170, 52}, .color = ui::kInk});
    ui::Image(plate, "sign", kPowerSign, {.at = {-56, 0}, .size = {48, 48}});
    cell.powerText = ui::Label(plate, "powerText",
                               {.at = {20, 0}, .size = {104, 50}, .fontSize = 40, .style = ui::TextStyle::Light});
}

void PvpWidgets::AddScroller(MonsterList& list, Prefab<MonsterCell> cellPrefab) {
    // `numberOfCellsPerRow` must be set, and not zero, before this call. Four cells across 944
    // give a pitch of 236, which is also the height of a row.
    const float pitch = kMonsterListSize.x / static_cast<float>(list.numberOfCellsPerRow);
    ui::Pill(list, "hollow", {.size = kMonsterListSize + Vec2{20, 16}, .color = ui::kSand});
    list.scroller = ui::List(list, "scroller", {.size = kMonsterListSize}, pitch);
    // Holds `list` by reference, so the list must outlive its scroller, and takes over the cell
    // prefab for rows made later.
    list.scroller->cellPrefab = [&list, pitch, cellPrefab = std::move(cellPrefab)](Node& content) -> Node& {
        auto& row = ui::Holder<CharacterCellView>(content);
        for (int column = 0; column < list.numberOfCellsPerRow; ++column) {
            MonsterCell& cell = cellPrefab(row.node());
            // Centres the columns on the row: with four, the first stands at 118 - 472 = -354 and
            // the last at 826 - 472 = 354.
            cell.node().position.x = pitch * (static_cast<float>(column) + 0.5f) - kMonsterListSize.x / 2;
            row.rowCellViews.push_back(&cell);
        }
        return row.node();
    };
}

}  // namespace wk
