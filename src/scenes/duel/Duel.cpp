/*
 * Builds the duel's manager and the two screens that come before the play itself: a lobby, where
 * decoy portraits roll while an opponent is sought, and a versus splash. Each builder adds its
 * nodes under the given parent and stores the ones needed later in the fields of its screen
 * component. BuildDuel makes the manager first, because the stage builder and the screens are all
 * attached to it. Nothing is started here; the components run what was built.
 */
#include "scenes/duel/Duel.h"

#include "battle/mix/BattleMixManager.h"
#include "battle/mix/LobbyBattleMixUI.h"
#include "battle/mix/MatchingBattleMixUI.h"
#include "battle/profile/InforHuman.h"
#include "foundation/timing/TimingPlayMode.h"
#include "scenes/GameScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/profile/Profile.h"

namespace wk {

namespace {

constexpr Vec2 kPortraitSize{310, 310};

// The label's size follows the star's side, 94 for a side of 260 and 166 for 460. Just the burst
// spins, so the word stays upright, and the returned group lets the caller animate both together.
Node* VersusStar(ui::Of parent, Vec2 at, float side) {
    Node* star = ui::Group(parent, "versus", {.at = at});
    ui::Spin(ui::Image(star, "burst", "duel/prop/burst", {.size = {side, side}}), 9);
    ui::Label(star, "label",
              {.term = "DuelVersus", .fontSize = side * 0.36f, .style = ui::TextStyle::Title, .color = kWhite});
    return star;
}

/// The decoys roll through the opponent's frame like a reel, under a roving lens.
void BuildSearch(LobbyBattleMixUI& lobby) {
    constexpr float kStepSeconds = 0.2f;
    Node* search = ui::Group(lobby.enemyInfor, "animationEnemyFindingObject");
    ui::Card(search, "frame", {.size = kPortraitSize});
    Node* window = ui::Group(search, "window", {.size = kPortraitSize - Vec2{30, 34}});
    window->clipsChildren = true;

    auto& reel = search->Add<Animator>();
    // Names the default state and creates its clip in one go, so the two can't differ.
    AnimationClip& roll = reel.clips[reel.defaultState = "Roll"];
    roll.loops = true;
    // The slots must exist already: the loop fills them and adds none, and with no slots the reel
    // stays empty.
    const std::size_t count = lobby.fakeAvatarImages.size();
    for (std::size_t decoy = 0; decoy < count; ++decoy) {
        Image* image = lobby.fakeAvatarImages[decoy] = ui::Image(window, "fakeAvatarImage", {}, {.size = {260, 260}});
        AnimationTrack& track = roll.tracks.emplace_back(&image->node(), Property::Y);
        // Runs one step past the last place, so that the closing key equals the opening one and
        // the loop has no jump. With 4 decoys the turn takes 4 * 0.2 = 0.8 seconds.
        for (std::size_t step = 0; step <= count; ++step) {
            // Places are 280 apart, a little more than the 276 of the window's height. With 4
            // decoys, decoy 0 starts at 280 above the window, then passes 0, -280 and -560. Its
            // next place is 0 again, and the Step ease makes it jump back to the top instead of
            // sliding up through the window.
            const auto place = static_cast<float>((decoy + step) % count);
            track.keys.push_back(
                {kStepSeconds * static_cast<float>(step), 280 * (1 - place), place == 0 ? Ease::Step : Ease::Linear});
        }
    }
    Image* lens = ui::Image(search, "lens", "duel/prop/lens", {.at = {50, -40}, .size = {230, 230}});
    ui::Drift(lens, 50, 0.9f);
    ui::Bob(lens, 40, 0.7f);
    lobby.animationEnemyFindingObject = search;
}

LobbyBattleMixUI* BuildLobby(Node& screens) {
    auto& lobby = ui::Screen<LobbyBattleMixUI>(screens, {.blocksTaps = true});
    ui::Backdrop(lobby, "duel/lobby", std::nullopt);
    Node* all = lobby.allObject = ui::Cover(lobby, "allObject");
    ui::Ambience(all, "sparkles", {ui::Sparkles({1000, 900})}, {.at = {0, 300}});
    ui::Sway(
        ui::Label(
            all, "title",
            {.at = {0, 660}, .size = {940, 200}, .term = "DuelTitle", .fontSize = 124, .style = ui::TextStyle::Title}),
        2, 2.4f);

    ui::Rays(all, {-300, 320}, 620, ui::kBlue.face);
    ui::Rays(all, {300, 320}, 620, ui::kPink.face);
    lobby.userInfor = ui::Portrait(all, "userInfor", {{-300, 320}, kPortraitSize});
    lobby.enemyInfor = ui::Portrait(all, "enemyInfor", {{300, 320}, kPortraitSize});
    ui::PopIn(lobby.enemyInfor->avatar);
    // Needs enemyInfor, which becomes the parent of the search, so it has to follow the portraits.
    BuildSearch(lobby);
    ui::Pulse(VersusStar(all, {0, 320}, 260));

    // The lower part of the screen belongs to the medium rectangle, when there is one.
    Node* frame = ui::Group(all, "startFrame", {.at = {0, -110}});
    lobby.startButton = ui::Button(frame, "startButton", {.size = {540, 190}, .icon = "ui/icon/play", .term = "Start"});
    ui::Pulse(lobby.startButton, 0.04f);
    ui::Label(
        all, "hint",
        {.at = {0, -285}, .size = {860, 120}, .term = "DuelHint", .fontSize = 56, .style = ui::TextStyle::Outlined});
    return &lobby;
}

MatchingBattleMixUI* BuildSplash(Node& screens) {
    auto& splash = ui::Screen<MatchingBattleMixUI>(screens, {.blocksTaps = true});
    ui::Backdrop(splash, "duel/versus", std::nullopt);
    splash.userInfor = ui::Portrait(splash, "userInfor", {{0, 520}, {350, 350}});
    splash.enemyInfor = ui::Portrait(splash, "enemyInfor", {{0, -420}, {350, 350}});
    Node* star = VersusStar(splash, {}, 460);

    // The portraits slide in along X from 1000 to either side and settle at 190 off the centre,
    // keeping the heights set above. The star starts growing at 0.25 seconds, before they land at
    // 0.4.
    auto& tracks = splash.animator->clips["Show"].tracks;
    tracks.push_back({&splash.userInfor->node(), Property::X, {{0, -1000}, {0.4f, -190, Ease::OutBack}}});
    tracks.push_back({&splash.enemyInfor->node(), Property::X, {{0, 1000}, {0.4f, 190, Ease::OutBack}}});
    tracks.push_back({star, Property::Scale, {{0.25f, 0}, {0.55f, 1, Ease::OutBack}}});
    return &splash;
}

}  // namespace

void BuildDuel(const GameScene& scene) {
    auto& duel = ui::Holder<BattleMixManager>(scene.managers);
    duel.allPlayerNameData = AllPlayerNameData::Load();
    duel.battleMixTimingPlayMode =
        ui::Hidden(&duel.node().AddChild("battleMixTimingPlayMode").Add<TimingPlayMode>("BATTLE"));
    // The stage comes first among the screens, so the lobby and the splash, added after it, lie
    // over it.
    BuildDuelStage(scene.screens, duel);
    duel.lobbyBattleMixUI = BuildLobby(scene.screens);
    duel.matchingBattleMixUI = BuildSplash(scene.screens);
}

}  // namespace wk
