/*
 * Lays out the album's map: a cross of five islands, each with two dance stages and a ground for
 * monsters, in a sea with waves and sights. BuildAlbumMap makes the map node first, because the
 * island builders find it through album.bgAlbumObject. The meadow in the middle has neither price
 * nor cloud, while the other four become LandInfor entries with both. Stages are numbered as they
 * are added, so the order of the islands fixes their ids.
 */
#include <array>

#include "dressup/album/AlbumManager.h"
#include "dressup/album/StageInLandAlbum.h"
#include "engine/input/PanZoom.h"
#include "engine/ui/Canvas.h"
#include "scenes/album/Album.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

// In the map's units. The five islands are equally large and form a cross.
constexpr Vec2 kMiddle{0, 3.3f};
// From centre to centre. With grounds of 6.2 by 8.4, neighbours keep 2.3 between them sideways and
// 2.8 up and down.
constexpr Vec2 kIslandStep{8.5f, 11.2f};
constexpr Vec2 kGroundSize{6.2f, 8.4f};
// Reaches 15 and 19.5 from the middle, past the outer edges of the grounds at 11.6 and 15.4.
constexpr Vec2 kMapSize{30, 39};
// Measured from an island's centre, and paired by index with its stageLooks.
constexpr std::array<Vec2, 2> kStagePlaces{{{-1.2f, 1.5f}, {1.2f, -2.7f}}};
// Serves both as the album's starting room and as what each further land adds, so all five come to
// 60.
constexpr int kMonstersPerIsland = 12;

struct Island {
    const char* picture;
    std::array<const char*, 2> stageLooks;
    /// In islands from the middle one.
    Vec2 place;
};

constexpr Island kMeadow{"album/land/meadow", {"disco", "garden"}, {0, 0}};
constexpr Island kBeach{"album/land/beach", {"palms", "shell"}, {1, 0}};
constexpr Island kCandy{"album/land/candy", {"lolly", "cake"}, {-1, 0}};
constexpr Island kSnow{"album/land/snow", {"igloo", "crystal"}, {0, 1}};
constexpr Island kMoon{"album/land/moon", {"rocket", "saucer"}, {0, -1}};

// Multiplies each axis by itself: the snow's {0, 1} gives {0, 11.2}, and with kMiddle {0, 14.5}.
Vec2 CentreOf(const Island& island) { return kMiddle + island.place * kIslandStep; }

struct IslandNodes {
    Node* ground;
    Node* stages;
};

IslandNodes BuildIsland(AlbumManager& album, const Island& island) {
    Node& map = *album.bgAlbumObject;
    const Vec2 centre = CentreOf(island);
    ui::Sprite(map, "island", island.picture, {centre});
    const IslandNodes nodes{ui::Group(map, "boxColliderObject", {centre, kGroundSize}),
                            &map.AddChild("stageLand", centre)};
    for (std::size_t index = 0; index < kStagePlaces.size(); ++index) {
        // The length before the push is the id, so the meadow's stages get 0 and 1, the beach's 2
        // and 3, and the moon's 8 and 9.
        const int id = static_cast<int>(album.stageInLandAlbums.size());
        album.stageInLandAlbums.push_back(
            &BuildDanceStage(*nodes.stages, id, island.stageLooks[index], kStagePlaces[index]));
    }
    return nodes;
}

LandInfor BuildLand(AlbumManager& album, const Island& island, int id, int price) {
    LandInfor land;
    land.idLand = id;
    land.scoreUnlock = price;
    land.monsterAdd = kMonstersPerIsland;
    const IslandNodes nodes = BuildIsland(album, island);
    land.boxColliderObject = nodes.ground;
    land.stageLand = nodes.stages;

    // Hangs on the map, not on the land's own nodes, and sorts one above the stage signs, so it
    // covers them and the monsters.
    land.cloud = &album.bgAlbumObject->AddChild("cloud", CentreOf(island));
    land.cloud->sorting = kCloudSorting;
    // The ids 4 to 7 give 5, 6, 4 and 5, so the clouds do not all bob in step.
    ui::Bob(ui::Sprite(land.cloud, "picture", "album/cloud", {.scale = 2}), 0.1f, 4 + static_cast<float>(id % 3));
    Node& sign = AddSign(*land.cloud, "price", {});
    ui::Image(sign, "lock", "ui/icon/lock", {{0, 170}, {220, 220}});
    ui::Card(sign, "card", {{0, -40}, {560, 180}});
    land.priceText =
        ui::Label(sign, "priceText", {.at = {0, -34}, .size = {500, 150}, .fontSize = 110, .sprite = kScoreIcon});
    return land;
}

void BuildSea(Node& map) {
    // As large as the map, so that touches on the water between the islands have something to land
    // on.
    ui::Group(map, "sea", {kMiddle, kMapSize})->Add<HitArea>();
    // The open water lies in the four corners of the cross.
    constexpr std::array<Vec2, 6> kWaves{{{6, 7.5f}, {11, 8.5f}, {7, 14}, {12.5f, 13}, {10, 17}, {2, 17.8f}}};
    // Signs that mirror one corner's layout into the others: the wave at {6, 7.5} lies at {-6,
    // 7.5} in the second, measured from kMiddle.
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    // Paired with kCorners by index, so the two must stay equally long.
    constexpr std::array kSights{"album/things/boat", "album/things/whale", "album/things/duck", "album/things/boat"};
    for (std::size_t corner = 0; corner < kCorners.size(); ++corner) {
        for (const Vec2 wave : kWaves) {
            ui::Drift(ui::Sprite(map, "wave", "album/things/wave", {kMiddle + wave * kCorners[corner]}), 0.3f,
                      3 + wave.x / 4);
        }
        Sprite* sight =
            ui::Sprite(map, "sight", kSights[corner], {kMiddle + Vec2{7.2f, 9.6f} * kCorners[corner], 1.4f});
        ui::Sway(sight, 5, 3);
        ui::Drift(sight, 0.7f, 14);
    }
}

}  // namespace

std::vector<Node*> BuildAlbumMap(AlbumManager& album, Node& fit) {
    // Hangs from the parent of fit, so the water does not shrink with the map and still fills the
    // screen.
    ui::Backdrop(Canvas::Make(*fit.Parent(), "SeaCanvas", {SortingLayer::Background}), "album/sea", std::nullopt);

    Node& map = fit.AddChild("bgAlbumObject", {0, -1.3f});
    map.sorting = Sorting{SortingLayer::Background, 1};
    album.bgAlbumObject = &map;
    album.bgPanZoom = &map.Add<PanZoom>();
    album.bgPanZoom->extent = Rect::Around(kMiddle, kMapSize);
    // At this scale the map measures about 9.9 by 12.9 units.
    album.bgPanZoom->minScale = 0.33f;
    album.bgPanZoom->maxScale = 1.2f;
    BuildSea(map);

    album.countMonsterOnAlbumCenter = kMonstersPerIsland;
    // Built before the priced lands, so that its stages take the first two ids.
    Node* centre = BuildIsland(album, kMeadow).ground;
    // The tutorial leads to this one.
    album.GetStageTutorial().stateStageInLandAlbum = StateStageInLandAlbum::Collect;
    // Each price is within reach of the room before it, even with monsters of the lowest score.
    album.rightLandInfor = BuildLand(album, kBeach, 4, 300);
    album.leftLandInfor = BuildLand(album, kCandy, 5, 700);
    album.upLandInfor = BuildLand(album, kSnow, 6, 1050);
    album.downLandInfor = BuildLand(album, kMoon, 7, 1400);
    // Holds all five grounds, including those still under a cloud.
    return {centre, album.rightLandInfor.boxColliderObject, album.leftLandInfor.boxColliderObject,
            album.upLandInfor.boxColliderObject, album.downLandInfor.boxColliderObject};
}

}  // namespace wk
