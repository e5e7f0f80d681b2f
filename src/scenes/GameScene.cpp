/*
 * Builds the whole game scene under one root: the managers, the places the modes share, the shared
 * popups and overlays, and then the modes. The mode builders receive the same GameScene and hang
 * their nodes in its places. Some also leave pointers on the game manager for later builders, so
 * the order of calls settles both what lies on top and what can be found.
 */
#include "scenes/GameScene.h"

#include "engine/ui/Canvas.h"
#include "foundation/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/timing/TimingManager.h"
#include "foundation/view/FingerController.h"
#include "foundation/view/ScaleCameraWithScreen.h"
#include "progression/notifications/NotificationConsoleMake.h"
#include "scenes/ads/AdScenes.h"
#include "scenes/album/Album.h"
#include "scenes/dressup/DressUp.h"
#include "scenes/duel/Duel.h"
#include "scenes/foundation/Overlays.h"
#include "scenes/foundation/SharedPopups.h"
#include "scenes/idle/Idle.h"
#include "scenes/kit/Kit.h"
#include "scenes/minigames/MiniGames.h"
#include "scenes/profile/Profile.h"
#include "scenes/progression/PictureScreens.h"
#include "scenes/progression/Rewards.h"
#include "scenes/pvp/PvpScene.h"
#include "scenes/smash/SmashScene.h"
#include "scenes/talking/Talking.h"

namespace wk {

namespace {

/// Every mode counts on these when it wakes, so they come first.
GameManager& BuildManagers(Node& managers) {
    auto& camera = ui::Holder<ScaleCameraWithScreen>(managers);
    ui::Holder<TimingManager>(managers);
    ui::Holder<FingerController>(managers);
    ui::Holder<AudioManager>(managers).audioClipData = AudioClipData::Load();
    auto& game = ui::Holder<GameManager>(managers);
    // BuildAlbum later reaches the camera scaler through this pointer to add its map to the scaled
    // objects.
    game.scaleCameraWithScreen = &camera;
    return game;
}

}  // namespace

void BuildGameScene(Node& root) {
    Node& managers = root.AddChild("Managers");
    // Initialisers in braces run in the order written, so the managers are built before the world
    // and the canvases.
    const GameScene scene{
        .game = BuildManagers(managers),
        .managers = managers,
        .world = root.AddChild("World"),
        .screens = Canvas::Make(root, "Screens", {SortingLayer::UI, kScreensOrder}).node(),
        .popups = Canvas::Make(root, "Popups", {SortingLayer::UI, kPopupsOrder}).node(),
    };
    BuildSharedPopups(root, scene.game);
    BuildOverlays(root, scene.game);

    // The modes, from back to front.
    BuildDressUp(scene);
    BuildSmash(scene);
    BuildPictureScreens(scene);
    ui::Holder<NotificationConsoleMake>(managers);
    BuildIdleHome(scene);
    // Puts badges on buttons of the home and completion screens, so those must be built already.
    BuildAlbum(scene);
    BuildTalking(scene);
    BuildMiniGames(scene);
    BuildDuel(scene);
    BuildProfile(scene);
    BuildPvp(scene);
    BuildShop(scene);
    BuildMissions(scene);
    BuildRatePrompt(scene);
    BuildGift(scene);

    // Reads the home, gameplay, smash and talking screens, so it has to follow their builders.
    BuildAdPlaces(scene);
}

}  // namespace wk
