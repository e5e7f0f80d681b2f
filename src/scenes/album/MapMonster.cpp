#include "dressup/album/AlbumManager.h"
#include "dressup/album/EffectDancingOnStage.h"
#include "dressup/album/SetPositionPlaceMonsterInAlbum.h"
#include "dressup/album/SortLayerByY.h"
#include "dressup/album/TextScoreMonster.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/input/Draggable.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "scenes/album/Album.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

constexpr float kScale = 0.26f;
/// In the view's units, with room to spare: the body and its hat, the score label with its crown above them, and the
/// notes of the dance, which rise to about 10 and spread about 5 to each side.
constexpr Rect kDrawBounds{{-8, -3}, {8, 12}};
/// In the view's units, from its soles.
constexpr float kScoreAbove = MonsterView::kHeight + 1.3f;
/// The body, and the score above it with room for four digits.
constexpr Rect kAppearance{{-2.3f, -0.3f}, {2.3f, kScoreAbove + 0.6f}};
/// In the map's units: the gap left between a monster turned away from a locked stage and that stage.
constexpr float kClearOfLockedStage = 0.15f;

Emitter Notes() {
    return {.pictures = {"fx/bit/note", "fx/bit/sparkle"},
            .colors = {ui::kGold.face, ui::kPink.face, kWhite},
            .rate = 2.5f,
            .life = {1, 1.4f},
            .size = {170, 240},
            .speed = {400, 600},
            .direction = {60, 120},
            .area = {900, 300}};
}

void AddScoreLabel(Node& view) {
    auto& label = view.Add<TextScoreMonster>();
    Node& sign = AddSign(view, "score", {0, kScoreAbove});
    sign.scale *= 1 / kScale;
    label.scoreText = ui::Label(sign, "scoreText", {.style = ui::TextStyle::Outlined, .sprite = kScoreIcon});
    label.crownObject = ui::Hidden(&ui::Image(sign, "crownObject", "ui/icon/crown", {{0, 70}, {80, 80}})->node());
}

}  // namespace

CharacterManager& BuildMapMonster(Node& parent, AlbumManager& album, const std::vector<Node*>& grounds) {
    CharacterManager& view = BuildMonsterView(parent, "MapMonster");
    Node& node = view.node();
    node.SetScale(kScale);
    // Most of a large album lies off the screen, and costs nothing there.
    node.drawBounds = kDrawBounds;
    node.sorting = Sorting{};
    node.Add<SortLayerByY>();
    // On the map a monster's position is that of its soles.
    view.bodySA->node().position.y = -MonsterView::kFeet;
    ui::Sprite(node, "shadow", "album/things/shadow", {.scale = 1 / kScale})->node().SetSiblingIndex(0);
    AddScoreLabel(node);

    auto& place = node.Add<SetPositionPlaceMonsterInAlbum>();
    place.grounds = grounds;
    place.distance = 30;
    place.offsetMoveOutSide = kClearOfLockedStage;
    place.appearance = ui::Group(node, "appearance", {kAppearance.Centre(), kAppearance.Size()});
    place.bin = &album.binAnimator->node();
    place.colliderMonster =
        ui::Group(node, "colliderMonster", {{0, MonsterView::kHeight / 2}, {3.2f, MonsterView::kHeight}});
    place.colliderMonster->Add<HitArea>();
    place.colliderDetectPlaceMonster = ui::Group(node, "feet", {.size = {1, 0.6f}});

    auto& dance = node.Add<EffectDancingOnStage>();
    dance.colliderDetect = place.colliderDetectPlaceMonster;
    dance.effectObject = ui::Hidden(&ui::Ambience(node, "effectObject", {Notes()}, {{0, 4.5f}})->node());

    auto& handle = node.Add<Draggable>();
    handle.onSelect.Add(&view, [&album, &view] {
        view.node().sorting->layer = SortingLayer::Foreground;
        album.OnSelectMonster(view);
    });
    handle.onDeselect.Add(&view, [&place] {
        place.node().sorting->layer = SortingLayer::World;
        place.OnDrop();
    });
    return view;
}

}  // namespace wk
