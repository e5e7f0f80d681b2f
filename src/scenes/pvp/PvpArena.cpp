#include "battle/pvp/arena/BoxTileMapPvp.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/arena/MainMonsterInBattlePvp.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/input/Draggable.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/util/EffectPooling.h"
#include "foundation/view/ScaleObjectWithScreen.h"
#include "scenes/dressup/MonsterView.h"
#include "scenes/pvp/PvpEffects.h"
#include "scenes/pvp/PvpScene.h"
#include "scenes/pvp/PvpWidgets.h"
#include "scenes/pvp/UnitLook.h"

namespace wk {
namespace {

// The arena measures in world units. It starts at the origin and moves down into battle.
constexpr Vec2 kBoxSize{0.85f, 0.75f};
/// How a side's three rows of boxes stand: `pitch` from one box to the next and from one row to the next, backwards
/// from the front row, and the middle row `stagger` to the right of the others.
struct Formation {
    Vec2 pitch;
    float stagger = 0;
};
/// The user's team is chosen on its grid, so its rows stand apart and the middle one half a box aside: a fighter's
/// head and health bar come between the legs of the two behind it, not over their faces.
constexpr Formation kUserFormation{{kBoxSize.x, -0.925f}, kBoxSize.x / 2};
constexpr Formation kEnemyFormation{kBoxSize};
constexpr Vec2 kUserFrontBox{0, 1.95f};
/// Where the arena moves to for the fight, with both sides between the health bars and the skill buttons.
constexpr float kBattleY = -3.05f;
constexpr Vec2 kEnemyFrontBox{-0.58f, 3.95f};
constexpr Vec2 kEnemyCentre{-0.2f, 4.7f};
constexpr float kUnitScale = 0.18f;
constexpr float kMainMonsterScale = 0.32f;
/// Far to the side, but with all of the big monsters on a 9:16 screen.
constexpr float kMainMonsterX = 2.04f;
/// The user's grid is centred, and its big monster waits at its side before the fight.
constexpr Vec2 kPrepareMainMonster{-kMainMonsterX, 0.2f};
/// Further back than the team's front row, in the order of drawing.
constexpr float kBehindTheTeam = 2.2f;
/// Where a crowd's pictures may spread: from the user's last row to the rival's, and half a box past the grids' sides.
constexpr Rect kSpreadGround{{-2.5f * kBoxSize.x, kUserFrontBox.y + 2 * kUserFormation.pitch.y},
                             {2.5f * kBoxSize.x, kEnemyFrontBox.y + 2 * kEnemyFormation.pitch.y}};
/// From a big monster's feet: its head and body, which stay in view however thick the crowd.
constexpr Rect kMainMonsterFigure{{-0.45f, 0.3f}, {0.45f, 1.5f}};
/// From a fighter's feet: the bulk of its picture.
constexpr Rect kUnitPicture{{-0.35f, 0}, {0.35f, 1.1f}};
/// From a big monster's feet: where a fighter's feet put its picture over the big monster's figure.
constexpr Rect kOverMainMonster{kMainMonsterFigure.min - kUnitPicture.max, kMainMonsterFigure.max - kUnitPicture.min};
/// Drawn over every fighter, wherever the crowd stands.
constexpr Sorting kOverTheCrowd{SortingLayer::World, 1 << 20};
constexpr Sorting kEffects{SortingLayer::Foreground, 1};
constexpr Sorting kClouds{SortingLayer::Foreground, 2};

/// How a big monster is drawn. While the grid is shown, lower on the ground is drawn over what stands behind it, as if
/// the big monster stood `behind` further back; from the march on, it is drawn over the whole crowd, so that no
/// fighter hides it.
class MainMonsterSorted : public Component {
public:
    MainMonsterSorted(const Node& grid, float behind) : grid_(grid), behind_(behind) {}

protected:
    void LateUpdate() override {
        const float depth = node().position.y + behind_;
        node().sorting =
            grid_.IsActive() ? Sorting{SortingLayer::World, static_cast<int>(-depth * kPixelsPerUnit)} : kOverTheCrowd;
    }

private:
    const Node& grid_;
    float behind_;
};

Node* WeaponIn(Node& hand, std::string name, std::string_view picture) {
    return &ui::Sprite(hand, std::move(name), picture)->node();
}

CharacterGameplayPvp& BuildUnit(Node& arena) {
    auto& unit = ui::Holder<CharacterGameplayPvp>(arena);
    Node& body = unit.node();
    unit.draggable = &body.Add<Draggable>();
    ui::Group(body, "grip", {.at = {0, 0.55f}, .size = {0.75f, 1}})->Add<HitArea>();

    auto& look = body.Add<UnitLook>();
    arena.Get<CrowdLook>()->looks.push_back(&look);
    look.unit = &unit;
    look.look = &body.AddChild("look");
    look.userColor = PvpWidgets::kUserPaint.face;
    look.enemyColor = PvpWidgets::kEnemyPaint.face;
    Node& node = *look.look;
    look.ring = ui::Sprite(node, "ring", "pvp/prop/team_ring", {.at = {0, 0.02f}});

    unit.characterManager = &BuildMonsterView(node);
    unit.characterManager->node().SetScale(kUnitScale);
    unit.characterManager->node().position.y = -MonsterView::kFeet * kUnitScale;
    Node& hand = unit.characterManager->bodySA->AddFollower("weapon");
    unit.axeObject = WeaponIn(hand, "axeObject", "pvp/weapon/axe");
    unit.swordObject = WeaponIn(hand, "swordObject", "pvp/weapon/sword");
    unit.crossbowObject = WeaponIn(hand, "crossbowObject", "pvp/weapon/crossbow");
    unit.gunObject = WeaponIn(hand, "gunObject", "pvp/weapon/gun");

    unit.positionHitAttackObject = &node.AddChild("positionHitAttackObject", {0, 0.55f});
    unit.positionHealthObject = &node.AddChild("positionHealthObject", {0, 1.22f});
    unit.fXSwordSlashPosition = &node.AddChild("fXSwordSlashPosition", {0.5f, 0.5f});
    unit.fXGunPosition = &node.AddChild("fXGunPosition", {0.72f, 0.58f});
    unit.upHealthFX = ui::Effect(node, "upHealthFX", PvpEffects::Healing(), {.at = {0, 0.5f}});
    unit.upHealthFX->node().sorting = kEffects;

    unit.distanceCanAttack = 0.4f;
    unit.radiusFindTarget = 20;
    unit.speed = 0.9f;
    unit.healthMax = 300;
    return unit;
}

/// Three rows of five, the front row and the middle first.
std::vector<BoxTileMapPvp*> BuildBoxes(GameplayPvp& battle, std::string name, Vec2 front, Formation formation,
                                       ui::Paint paint) {
    Node& side = battle.node().AddChild(std::move(name));
    side.sorting = Sorting{SortingLayer::Background};
    Node& grid = *battle.tileMapObjects.emplace_back(&side.AddChild("grid"));
    std::vector<BoxTileMapPvp*> boxes;
    for (const float row : {0.0f, 1.0f, 2.0f}) {
        for (const float column : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f}) {
            // The formation stays centred: the middle row half the stagger to the right, the others to the left.
            const float aside = formation.stagger * (row == 1 ? 0.5f : -0.5f);
            const Vec2 at = front + formation.pitch * Vec2{column, row} + Vec2{aside, 0};
            ui::Sprite(grid, "tile", "pvp/prop/box", {.at = at, .color = paint.face});
            auto& box = ui::Holder<BoxTileMapPvp>(side, {.at = at, .size = kBoxSize});
            box.positionPlace = &box.node().AddChild("positionPlace", {0, -0.1f});
            box.isCharacterDragOnObject = &ui::Hidden(ui::Sprite(box, "isCharacterDragOnObject", "pvp/prop/box",
                                                                 {.scale = 1.08f, .color = ui::kGold.face}))
                                               ->node();
            boxes.push_back(&box);
        }
    }
    return boxes;
}

template <class Pool>
Pool& PoolOn(Node& arena, std::string name) {
    Node& node = arena.AddChild(std::move(name));
    node.sorting = kEffects;
    return node.Add<Pool>();
}

EffectPooling* Effects(Node& arena, std::string name, std::vector<Emitter> emitters) {
    auto& pool = PoolOn<EffectPooling>(arena, std::move(name));
    pool.prefab = [emitters = std::move(emitters)](Node& parent) -> ParticleSystem& {
        return *ui::Effect(parent, "effect", emitters);
    };
    return &pool;
}

GameobjectPooling* Missiles(Node& arena, std::string name, const char* picture, float scale) {
    auto& pool = PoolOn<GameobjectPooling>(arena, std::move(name));
    pool.prefab = [picture, scale](Node& parent) -> Node& {
        Node& missile = parent.AddChild("missile");
        ui::Sprite(missile, "picture", picture, {.scale = scale});
        return missile;
    };
    return &pool;
}

/// On the arena, whose screen fit so scales the flight paths on a screen wider than 9:16, and which takes them along
/// into battle.
std::vector<Node*> Waypoints(Node& arena, std::initializer_list<Vec2> points) {
    std::vector<Node*> nodes;
    for (const Vec2 point : points) nodes.push_back(&arena.AddChild("waypoint", point));
    return nodes;
}

MainMonsterInBattlePvp& BuildMainMonster(GameplayPvp& battle, Vec2 at, bool isRival) {
    Node& arena = battle.node();
    auto& monster = ui::Holder<MainMonsterInBattlePvp>(arena, {.at = at});
    // The user's stands beside the team's grid and would cover its left column; it is drawn behind the team.
    monster.node().Add<MainMonsterSorted>(*battle.tileMapObjects.front(), isRival ? 0 : kBehindTheTeam);
    arena.Get<CrowdLook>()->keepClear.push_back(&monster.node());
    monster.node().scale.x = isRival ? -1 : 1;
    const ui::Paint paint = isRival ? PvpWidgets::kEnemyPaint : PvpWidgets::kUserPaint;
    ui::Sprite(monster, "ring", "pvp/prop/ring", {.scale = 1.6f, .color = paint.face});
    monster.skeletonAnimation = PvpWidgets::MainMonster(monster, kMainMonsterScale, isRival);
    return monster;
}

void Arm(MainMonsterInBattlePvp& monster, Node& arena) {
    constexpr float kToUnits = kMainMonsterScale / kPixelsPerUnit;
    monster.boomSpawnObject = &monster.node().AddChild("boomSpawnObject", PvpWidgets::kThrowingHand * kToUnits);
    monster.boomPooling = Missiles(arena, "boomPooling", "pet/prop/bomb", 0.55f);
    monster.boomPosPaths = Waypoints(arena, {{-1.4f, 4.2f}, {-0.7f, 5.6f}, {0, 4}});
    monster.boomExplosionFXPooling = Effects(arena, "boomExplosionFXPooling", PvpEffects::Explosion(520));

    monster.rocketSpawnObject = &monster.node().AddChild("rocketSpawnObject", PvpWidgets::kMuzzle * kToUnits);
    monster.rocketPooling = Missiles(arena, "rocketPooling", "pvp/prop/rocket", 0.9f);
    monster.rocketPosPaths = Waypoints(arena, {{1.2f, 3.4f}, {2.2f, 5.8f}, {0.4f, 7}, {-1.6f, 6}, kEnemyCentre});
    monster.rocketExplosionFXPooling = Effects(arena, "rocketExplosionFXPooling", PvpEffects::Explosion(900));

    monster.lightingOnHandFX = ui::Effect(monster, "lightingOnHandFX", PvpEffects::HammerSparks(),
                                          {.at = PvpWidgets::kRaisedHammer * kToUnits});
    monster.lightingFX = ui::Effect(arena, "lightingFX", PvpEffects::Lightning({860, 420}), {.at = {0, 4}});
    monster.lightingOnHandFX->node().sorting = monster.lightingFX->node().sorting = kEffects;
}

/// Two banks of cloud that hide the rival's half and part when the fight starts.
Animator* BuildClouds(Node& arena) {
    constexpr float kAway = 7;
    // Low enough to hide the rival's front row, high enough to show the health bars of the user's.
    constexpr std::pair<Vec2, Color> kBank[] = {
        {{1.7f, 6.6f}, Color::Hex(0xdcd0ff)}, {{0.5f, 4.9f}, Color::Hex(0xffe6f3)}, {{2.45f, 4.7f}, kWhite}};
    Node& clouds = arena.AddChild("clouds");
    clouds.sorting = kClouds;
    auto& animator = clouds.Add<Animator>();
    for (const float side : {-1.0f, 1.0f}) {
        Node& bank = clouds.AddChild("bank");
        for (const auto& [at, color] : kBank) {
            const ui::SpriteOptions look{.at = {at.x * side, at.y + 0.1f * side}, .color = color};
            ui::Drift(ui::Sprite(bank, "cloud", "pvp/prop/cloud", look), 0.12f, at.y + side);
        }
        animator.clips["IdleShow"].tracks.push_back({&bank, Property::X, {{0, 0}}});
        animator.clips["IdleShow"].tracks.push_back({&bank, Property::Active, {{0, 1}}});
        animator.clips["Hide"].tracks.push_back({&bank, Property::X, {{0, 0}, {1, kAway * side, Ease::InQuad}}});
        animator.clips["Hide"].tracks.push_back({&bank, Property::Active, {{0, 1}, {1, 0, Ease::Step}}});
    }
    return &animator;
}

}  // namespace

GameplayPvp& BuildPvpArena(Node& world) {
    Node& fitted = world.AddChild("PvpArena");
    fitted.Add<ScaleObjectWithScreen>();
    auto& battle = *ui::Hidden(&ui::Holder<GameplayPvp>(fitted));
    Node& arena = battle.node();
    auto& crowd = arena.Add<CrowdLook>();
    crowd.battle = &battle;
    crowd.ground = kSpreadGround;
    crowd.figure = kOverMainMonster;
    ui::Sprite(arena, "ground", "pvp/arena")->node().sorting = Sorting{SortingLayer::Background};

    battle.boxTileMapPvps = BuildBoxes(battle, "userBoxes", kUserFrontBox, kUserFormation, PvpWidgets::kUserPaint);
    battle.boxTileMapEnemyPvps =
        BuildBoxes(battle, "enemyBoxes", kEnemyFrontBox, kEnemyFormation, PvpWidgets::kEnemyPaint);
    battle.unitPrefab = BuildUnit;
    battle.speedMoveToAttack = 3;
    // The user's last row stands low for the choosing of the team; the fight is framed a little higher, above the
    // skill buttons.
    battle.posMoveYMoveToBattle = kBattleY;
    battle.hitAttackPooling = Effects(arena, "hitAttackPooling", PvpEffects::Punch());
    battle.swordAttackPooling = Effects(arena, "swordAttackPooling", PvpEffects::Slash());
    battle.fithFarAttackPooling = Effects(arena, "fithFarAttackPooling", PvpEffects::Shot());
    battle.knockOutPooling = Effects(arena, "knockOutPooling", PvpEffects::KnockOut());

    battle.pointPrepareBattleMainMonster = &arena.AddChild("pointPrepareBattleMainMonster", kPrepareMainMonster);
    battle.pointInBattleMainMonster = &arena.AddChild("pointInBattleMainMonster", {-kMainMonsterX, 1.5f});
    battle.userMainMonsterInBattlePvp = &BuildMainMonster(battle, {}, false);
    battle.enemyMainMonsterInBattlePvp = &BuildMainMonster(battle, {kMainMonsterX, 4.7f}, true);
    Arm(*battle.userMainMonsterInBattlePvp, arena);

    battle.cloudAnimator = BuildClouds(arena);
    Text* hint = ui::Label(
        arena, "dragHint",
        {.at = {0, 3.54f}, .size = {5, 0.4f}, .term = "PvpDragHint", .fontSize = 44, .style = ui::TextStyle::Outlined});
    hint->node().sorting = kClouds;
    battle.interactiveObjects = {&hint->node()};
    return battle;
}

}  // namespace wk
