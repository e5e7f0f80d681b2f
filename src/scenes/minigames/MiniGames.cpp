/*
 * Puts all the mini games together and builds the screen on which the player chooses one.
 * BuildMiniGames creates the shared manager, and each builder then fills in its own fields of it,
 * so the manager ends up with a pointer to each field, screen and popup. The chooser itself offers
 * hit-the-mouse and a second tile for a new mode.
 */
#include "scenes/minigames/MiniGames.h"

#include "foundation/popups/QuestNotificationPopup.h"
#include "scenes/GameScene.h"
#include "scenes/foundation/SharedPopups.h"
#include "scenes/foundation/WelcomeParty.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"
#include "scenes/minigames/MiniGameWidgets.h"
#include "talking/minigame/ChooseMiniGameTalkingUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/TalkingManager.h"

namespace wk {

namespace {

/// Small enough for both tiles to stand clear of the rectangular banner.
constexpr float kTileScale = 0.87f;

Button* BuildTile(Node& screen, std::string name, float y, std::string_view picture, std::string term) {
    Button* tile = ui::Tappable(screen, std::move(name), {.at = {0, y}, .size = {880, 504}});
    // Scaling the node shrinks picture and words along with the tile: 880 by 504 becomes about 766
    // by 438. The tiles' centres are 464 apart, so a gap of about 26 remains.
    tile->node().SetScale(kTileScale);
    ui::Image(ui::FaceOf(tile), "picture", picture);
    ui::Label(ui::FaceOf(tile), "name",
              {.at = {0, -152},
               .size = {760, 100},
               .term = std::move(term),
               .fontSize = 72,
               .style = ui::TextStyle::Outlined});
    return tile;
}

// Both avatars of a tile are built on the same spot and left on, so the chooser has to show the
// one that fits the current monster.
Node* BuildAvatar(Button* tile, MainMonsterName monster) {
    return &ui::MainMonster(ui::FaceOf(tile), "avatar", {-240, -84}, 0.33f, monster, "Mallet_Ready")->node();
}

ChooseMiniGameTalkingUI* BuildChooser(Node& screens) {
    auto& chooser = ui::Screen<ChooseMiniGameTalkingUI>(screens, {.time = TimeBase::Real, .blocksTaps = true});
    Node& screen = chooser.node();
    ui::Backdrop(screen, "minigame/fair", std::nullopt);
    ui::Ambience(screen, "sparkles", {ui::Sparkles({1000, 1400})});
    // The party is built in its own coordinates, then moved and shrunk as a whole through this
    // group.
    Node& party = *ui::Group(screen, "party", {.at = {0, -590}});
    party.SetScale(0.85f);
    BuildWelcomeParty(party);
    ui::Ribbon(screen, "MiniGamesTitle", {.at = {0, 700}, .size = {760, 0}}, ui::kPink);
    chooser.hitMouseButton = BuildTile(screen, "hitMouseButton", 372, "minigame/tile/whack", "HitMouseTitle");
    chooser.tvManAvatarHitMouseButtonObject = BuildAvatar(chooser.hitMouseButton, MainMonsterName::TVMan);
    chooser.catBananaAvatarHitMouseButtonObject = BuildAvatar(chooser.hitMouseButton, MainMonsterName::CatBanana);
    chooser.newModeButton = BuildTile(screen, "newModeButton", -92, "minigame/tile/soon", "MiniGamesNext");
    chooser.pointOutObject = ui::Group(screen, "pointOutObject", {.at = {480, 0}, .anchor = ui::kRight});
    ui::CoinCounter(screen, false);
    chooser.backButton = ui::CornerButton(screen, "backButton", ui::kBlue, "ui/icon/left");
    return &chooser;
}

}  // namespace

void BuildMiniGames(const GameScene& scene) {
    auto& games = ui::Holder<MiniGameInTalkingManager>(scene.managers);
    // The talking manager must already exist at this point, which is why the pet is built first.
    // It is given the manager before the manager's fields are filled, so they should not be used
    // until this function has returned.
    TalkingManager::Instance().miniGameInTalkingManager = &games;
    BuildHitMouseField(scene, games);
    BuildHitMouseScreens(scene, games);
    BuildGym(scene, games);
    BuildGymResults(scene, games);
    games.chooseMiniGameTalkingUI = BuildChooser(scene.screens);

    // The question popup is the shared kind, and only the term makes it ask about quitting a mini
    // game.
    games.askQuitPopup = BuildQuestion(scene.popups);
    games.askQuitPopup->valueText->SetTerm("MiniGameAskQuit");
}

}  // namespace wk
