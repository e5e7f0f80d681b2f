/*
 * Builds the album: a hidden container in the world with the map, the bin and the pool of
 * monsters, and then the overlay and the sell popup on the canvases. AlbumManager ties the parts
 * together, and each step fills fields that later steps read. The map therefore comes before the
 * pool, which hangs on it.
 */
#include "scenes/album/Album.h"

#include "dressup/album/AlbumManager.h"
#include "dressup/complete/CompleteUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/home/HomeUIOld.h"
#include "dressup/monster/CharacterManagerPooling.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameManager.h"
#include "foundation/view/ScaleCameraWithScreen.h"
#include "scenes/GameScene.h"
#include "scenes/kit/Kit.h"

namespace wk {
namespace {

void BuildBin(AlbumManager& album) {
    // Shared by the bin and the effect, so that the puff goes off where the bin stands.
    constexpr Vec2 kAt{-160, 320};
    Node& canvas = Canvas::Make(*album.containerObject, "BinCanvas", kBinSorting).node();
    Node* bin = ui::Group(canvas, "bin", {kAt, {170, 190}, ui::kBottomRight});
    ui::Sway(ui::Image(bin, "picture", "album/things/bin"), 4, 0.8f);
    album.binAnimator = ui::SlideInAndOut(bin, Property::Y, -600, kSlideSeconds, TimeBase::Real);
    album.destroyMonsterEffect = ui::Effect(canvas, "destroyMonsterEffect", {ui::Puff(), ui::StarBurst()},
                                            {.at = kAt, .anchor = ui::kBottomRight});
}

}  // namespace

// The scale undoes the pixel units: a card 560 pixels wide covers 560 / kPixelsPerUnit units of
// the map.
Node& AddSign(Node& parent, std::string name, Vec2 at) {
    Node& sign = parent.AddChild(std::move(name), at);
    sign.Add<PixelUnits>();
    sign.SetScale(1 / kPixelsPerUnit);
    return sign;
}

void BuildAlbum(const GameScene& scene) {
    auto& album = ui::Holder<AlbumManager>(scene.world);
    // Set early, because BuildAlbumScreen dereferences it.
    scene.game.albumManager = &album;
    album.containerObject = ui::Hidden(&album.node().AddChild("containerObject"));
    Node& fit = album.containerObject->AddChild("mapFit");
    scene.game.scaleCameraWithScreen->objectsScalers.push_back({&fit});
    const std::vector<Node*> grounds = BuildAlbumMap(album, fit);
    BuildBin(album);

    album.characterManagerPooling = &ui::Holder<CharacterManagerPooling>(album.bgAlbumObject);
    // The pool keeps this function after BuildAlbum has returned, so the local list of grounds is
    // copied into it. The manager is held by reference, which works because the pool hangs beneath
    // the manager's node.
    album.characterManagerPooling->prefab = [&album, grounds](Node& parent) -> CharacterManager& {
        return BuildMapMonster(parent, album, grounds);
    };
    album.pressToSelectObject = &album.characterManagerPooling->node();

    for (Button* entry :
         {scene.game.homeUI->parkButton, scene.game.homeUIOld->parkButton, scene.game.completeUI->albumButton}) {
        album.notisNewMonsterDontInAlbum.push_back(ui::Badge(entry, "notiNewMonster"));
    }
    BuildAlbumScreen(scene);
    BuildSellPopup(scene);
}

}  // namespace wk
