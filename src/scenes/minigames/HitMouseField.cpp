/*
 * Builds the playing field of hit-the-mouse: four lanes, the triggers across them, pools for
 * creatures and coins, and the figure with the mallet. Everything hangs below the
 * HitMouseManager's node, which starts hidden, and the manager gets pointers to all the parts it
 * has to run. A lane reads from bottom to top: burrow, lane change line, strike line, picnic.
 * Creatures and coins are not created here; each pool is given a function that builds one when it
 * is needed.
 */
#include <array>

#include "foundation/timing/TimingPlayMode.h"
#include "scenes/GameScene.h"
#include "scenes/minigames/MiniGameWidgets.h"
#include "scenes/minigames/MiniGames.h"
#include "talking/hitmouse/CharacterInHitMouse.h"
#include "talking/hitmouse/CoinHitMouse.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/hitmouse/LineInHitMouse.h"
#include "talking/hitmouse/MouseChangeLine.h"
#include "talking/hitmouse/SortLayerByYHitMouse.h"
#include "talking/hitmouse/StrikeArea.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

// In the field's own units, from its centre.
// Narrow enough that the pet, which stands to the left of its mallet, stays whole by the first lane.
constexpr std::array kLaneXs{-1.83f, -0.61f, 0.61f, 1.83f};
// The width equals the distance between neighbouring lanes, 0.61 to 1.83, so the four colliders
// meet without gap or overlap and cover -2.44 to 2.44. Change it together with the lane positions.
constexpr Vec2 kLaneSize{1.22f, 7.6f};
// The centre of the lane's collider. With a height of 7.6 it reaches from -4.4 to 3.2, which takes
// in both the burrow and the picnic.
constexpr float kLaneY = -0.6f;
constexpr float kBurrowY = -3.6f;
constexpr float kLaneChangeY = -1.9f;
// Target, hammer and last coin step all derive from this value, so the strike line can be moved
// here alone.
constexpr float kStrikeY = 0.55f;
constexpr float kPicnicY = 2.95f;
// Heights that a coin steps through, ending on the strike line. The first two steps are 0.85 long
// and the last one 1.15.
constexpr std::array kCoinStepYs{-2.3f, -1.45f, -0.6f, kStrikeY};
constexpr Vec2 kBodySize{0.7f, 0.7f};
constexpr float kFigureScale = 0.38f;
/// From the figure's feet down to where its hammer lands.
constexpr float kHammerReach = 0.36f;

// What sets one kind of creature apart from another. The strings are literals, so the struct can
// be copied freely into the pool functions.
struct Creature {
    const char* picture;
    const char* flatPicture;
    int score;
    float speed;
    float stridePeriod;
};

constexpr Creature kNibbler{"whack/critter/nibbler", "whack/critter/nibbler_flat", 2, 1.9f, 0.36f};
constexpr Creature kDodger{"whack/critter/dodger", "whack/critter/dodger_flat", 3, 2.1f, 0.3f};
// The fastest creature pays the most and has the shortest stride, so its legs seem to keep up with
// its speed.
constexpr Creature kZoomer{"whack/critter/zoomer", "whack/critter/zoomer_flat", 5, 3.1f, 0.18f};

/// Lights a lane's target while a strike there would find a creature.
class TargetLight : public Component {
public:
    // Both references have to outlive this component. They do, as the game sits on a node above it
    // and the light on a child of its own node.
    TargetLight(const HitMouseManager& game, Node& light) : game_(game), light_(light) {}

protected:
    void LateUpdate() override {
        // The radius is scaled with the node, so the area keeps matching the drawn target when the
        // field is scaled. Only x is read, which expects equal scaling on both axes.
        const StrikeArea area{node().WorldPosition(), StrikeArea::kRadius * node().WorldScale().x};
        light_.SetActive(!game_.MiceIn(area).empty());
    }

private:
    const HitMouseManager& game_;
    Node& light_;
};

/// Swings the hammer anew whenever the strike pose is shown.
class Swing : public Component {
protected:
    // Switching the node on is enough to start a swing from the beginning. A mix duration of 0
    // skips the blend from the previous animation, which would otherwise soften the start of a
    // quick blow.
    void OnEnable() override { node().Get<SkeletonAnimation>()->SetAnimation("Mallet_Hit", false).mixDuration = 0; }
};

// The holder carries the lane's x, so its parts are placed at x 0 and need only a height.
LineInHitMouse* BuildLane(Node& ground, float x, const HitMouseManager& game) {
    auto& line = ui::Holder<LineInHitMouse>(ground, {.at = {x, 0}});
    line.collider2D = ui::Group(line, "collider2D", {.at = {0, kLaneY}, .size = kLaneSize});
    ui::Sprite(line, "path", "whack/field/lane", {.at = {0, -0.4f}});
    line.pointSpawn = &ui::Sprite(line, "pointSpawn", "whack/field/burrow", {.at = {0, kBurrowY}})->node();
    line.starOnLineObject = &ui::Sprite(line, "starOnLineObject", "pet/effect/star", {.at = {0, -2.95f}})->node();
    ui::Pulse(line.starOnLineObject, 0.2f, 0.7f);

    Node& target = ui::Sprite(line, "target", "whack/field/target", {.at = {0, kStrikeY}})->node();
    Sprite* light = ui::Hidden(ui::Sprite(target, "targetLight", "whack/field/target_lit"));
    light->raycastTarget = true;
    // The component goes on the target and not on the light, because it must keep running while
    // the light is switched off in order to switch it on again.
    target.Add<TargetLight>(game, light->node());
    return &line;
}

// `bottom` is the lower edge, the one that a creature coming up from the burrow meets first. For
// the change line at -1.9 the centre becomes -1.4 and the trigger spans -1.9 to -0.9. A width of 8
// covers all the lanes.
Node* BuildTrigger(Node& field, const char* tag, float bottom) {
    constexpr Vec2 kSize{8, 1};
    Node* trigger = ui::Group(field, tag, {.at = {0, bottom + kSize.y / 2}, .size = kSize});
    trigger->tag = tag;
    return trigger;
}

// `Mouse` picks the behaviour and `creature` the looks and numbers, while the pool has the same
// type for all kinds.
template <class Mouse>
MouseBasePooling* BuildMice(Node& field, const Creature& creature, const std::vector<Node*>& triggers) {
    auto& pool = ui::Holder<MouseBasePooling>(field);
    // Captured by value because the pool keeps this function after the builder has returned, when
    // the caller's vector of triggers is gone. The trigger nodes themselves are shared by all
    // creatures.
    pool.prefab = [creature, triggers](Node& parent) -> MouseBase& {
        MouseBase& mouse = ui::Holder<Mouse>(parent);
        mouse.score = creature.score;
        mouse.speed = creature.speed;
        mouse.triggers = triggers;
        // The shadow is a sibling of the live picture, so it stays on the ground while the picture
        // sways and hops.
        mouse.shadowSR = &ui::Sprite(mouse, "shadowSR", "whack/field/shadow", {.at = {0, -0.42f}})->node();
        mouse.liveObject = &ui::Sprite(mouse, "liveObject", creature.picture)->node();
        // The bob takes half the period of the sway, so there are two hops to one sway: 0.18
        // against 0.36 for the nibbler. Both run on game time and so keep in step with the game.
        ui::Sway(mouse.liveObject, 9, creature.stridePeriod)->timeBase = TimeBase::Game;
        ui::Bob(mouse.liveObject, 0.04f, creature.stridePeriod / 2)->timeBase = TimeBase::Game;
        mouse.dieSR = ui::Sprite(mouse, "dieSR", creature.flatPicture);
        // Creatures are pooled and used again, so the stars have to start whenever the flattened
        // picture is switched on, not just once after creation.
        ui::Effect(mouse.dieSR, "stars", {ui::StarBurst()})->playsOnEnable = true;
        ui::Hidden(mouse.dieSR);
        mouse.boxCollider = ui::Group(mouse, "boxCollider", {.size = kBodySize});
        mouse.node().Add<SortLayerByYHitMouse>();
        return mouse;
    };
    return &pool;
}

CoinHitMousePooling* BuildCoins(Node& field, const char* picture, int value) {
    auto& pool = ui::Holder<CoinHitMousePooling>(field);
    pool.prefab = [picture, value](Node& parent) -> CoinHitMouse& {
        auto& coin = ui::Holder<CoinHitMouse>(parent, {.size = {0.5f, 0.5f}});
        coin.coin = value;
        ui::Sprite(coin, "shadow", "whack/field/shadow", {.at = {0, -0.32f}, .scale = 0.6f});
        // Only the picture bobs. The coin's node, its size and its shadow stay where the game puts
        // them.
        ui::Bob(ui::Sprite(coin, "picture", picture), 0.05f, 0.8f);
        coin.node().Add<SortLayerByYHitMouse>();
        return coin;
    };
    return &pool;
}

CharacterInHitMouse* BuildFigure(Node& field) {
    // The figure's feet stand above the strike line by the reach of the hammer: 0.55 + 0.36 =
    // 0.91. The hit point is the same distance below the feet and so lands back on 0.55.
    auto& figure = ui::Holder<CharacterInHitMouse>(field, {.at = {0, kStrikeY + kHammerReach}});
    figure.node().Add<SortLayerByYHitMouse>();
    figure.pointHitMouse = ui::Group(figure, "pointHitMouse", {.at = {0, -kHammerReach}});
    figure.buaOfHitCharacterObject = &ui::Sprite(figure.pointHitMouse, "impact", "whack/field/impact")->node();

    const auto ready = [&figure](MainMonsterName monster) {
        return &ui::MainMonster(figure, "ready", {}, kFigureScale, monster, "Mallet_Ready")->node();
    };
    // MainMonster starts the animation as a loop, and Swing replaces it with a single swing each
    // time the node is switched on.
    const auto striking = [&figure](MainMonsterName monster) {
        return &ui::MainMonster(figure, "striking", {}, kFigureScale, monster, "Mallet_Hit")
                    ->node()
                    .Add<Swing>()
                    .node();
    };
    // Two monsters in two poses make four figures on the same spot. None is hidden here, so the
    // figure's own class has to pick the one to show.
    figure.tvManIdleCharacterObject = ready(MainMonsterName::TVMan);
    figure.tvManHitCharacterObject = striking(MainMonsterName::TVMan);
    figure.catBananaIdleCharacterObject = ready(MainMonsterName::CatBanana);
    figure.catBananaHitCharacterObject = striking(MainMonsterName::CatBanana);
    return &figure;
}

}  // namespace

void BuildHitMouseField(const GameScene& scene, MiniGameInTalkingManager& games) {
    HitMouseManager& game = *ui::Hidden(&ui::Holder<HitMouseManager>(scene.world));
    games.hitMouseManager = &game;
    Node& field = game.node();
    field.Add<TimingPlayMode>(HitMouseManager::kGameName, DataGame::fbTIME_MiniGame_NameMiniGame_Minute);

    Node& ground = field.AddChild("ground");
    ground.sorting = Sorting{SortingLayer::Background};
    // Dividing by the field's scale cancels it, so the garden picture keeps its own size while
    // everything else is laid out in field units.
    ui::Sprite(ground, "garden", "whack/garden", {.scale = 1 / MiniGameInTalkingManager::kFieldScale});
    for (const float x : kLaneXs) game.lines.push_back(BuildLane(ground, x, game));
    ui::Sprite(ground, "picnic", "whack/field/picnic", {.at = {0, kPicnicY}});
    // The steps hang on the field at x 0 and are shared by the lanes, so only their height has a
    // meaning.
    for (const float y : kCoinStepYs) game.stepPosCoinInLines.push_back(&field.AddChild("coinStep", {0, y}));

    // The triggers must exist before the creature pools, which copy this list. All kinds get both
    // triggers, also those that never change lanes, and the tag tells the two apart.
    const std::vector triggers{BuildTrigger(field, MouseBase::kFinishTag, kPicnicY),
                               BuildTrigger(field, MouseChangeLine::kChangeTag, kLaneChangeY)};
    game.mouseNormalPooling = BuildMice<MouseNormal>(field, kNibbler, triggers);
    game.mouseChangeLinePooling = BuildMice<MouseChangeLine>(field, kDodger, triggers);
    // Uses the same class as the normal creature. Only the pictures and numbers make it the fast
    // one.
    game.mouseSpeedPooling = BuildMice<MouseNormal>(field, kZoomer, triggers);
    game.coin1Pooling = BuildCoins(field, "whack/field/coin_small", 1);
    game.coin3Pooling = BuildCoins(field, "whack/field/coin_big", 3);
    game.characterInHitMouse = BuildFigure(field);
}

}  // namespace wk
