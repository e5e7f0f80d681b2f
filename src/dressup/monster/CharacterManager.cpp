/*
 * Dresses one monster view: a skin on the skeletal body, pictures in the part sprites, and an
 * animation. A stored monster goes through Apply, which looks its part ids up in the catalogue. An
 * edit begins with HandleShowStartEdit, moves on with ChangeStepEdit and StepEdit, and reaches
 * monsterData only through SetDataToSlotPart. That record is shared with whoever handed it in, so
 * writing to it changes theirs too.
 */
#include "dressup/monster/CharacterManager.h"

#include "dressup/album/AlbumManager.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/monster/PartSprite.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Picture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/DateTime.h"
#include "foundation/util/ListExtension.h"

namespace wk {
namespace {

/// Where the main view stands on a 9:16 screen.
struct Stance {
    float scale;
    float height;
};
constexpr Stance kAtHome{0.6f, -2.32f};
constexpr Stance kCloseUp{1.6f, -8.11f};
constexpr Stance kWholeBody{0.6f, -0.55f};
constexpr Stance kOnStage{0.6f, -2.5f};
constexpr float kGlideSeconds = 0.2f;

constexpr int kDances = 3;
constexpr char kSharedDance[] = "Dance2";
constexpr float kStruggleSpeed = 2;

constexpr float kFirstBlink = 2;
constexpr float kBlinkPeriod = 3;
constexpr float kEyeOpeningSeconds = 0.15f;
constexpr std::string_view kEyesThatNeverBlink = "eye/EYE_SlowSeline";

const AllDataMonstersRemoteState& Catalogue() { return Game().allDataMonstersRemoteState; }

void Stand(Node& view, Stance stance) {
    // A glide still under way would otherwise pull the view off its new place.
    Tweens::Kill(view);
    view.SetScale(stance.scale * Scaler());
    view.SetWorldPosition({0, stance.height * Scaler()});
}

// Only the size and the height are animated; x stays where Stand put it.
void Glide(Node& view, Stance stance) {
    Tweens::Kill(view);
    Tweens::Scale(view, stance.scale * Scaler(), kGlideSeconds).Linear();
    Tweens::MoveY(view, stance.height * Scaler(), kGlideSeconds).Linear();
}

Stance CloseUp(const CharacterManager& view) {
    const float scale = kCloseUp.scale * view.closeUpFraming;
    return {scale, kCloseUp.height + view.closeUpPivot * (kCloseUp.scale - scale)};
}

SlotData AnyPart(const std::vector<SlotData>& parts) {
    // An empty list has nothing to draw an index from, so it gives a default slot.
    return parts.empty() ? SlotData{} : parts[Random::Index(parts)];
}

/// One part of each type, drawn from the list that `partsOf` gives for it.
template <typename PartsOf>
MonsterRef AnyMonster(const PartsOf& partsOf) {
    auto monster = std::make_shared<MonsterData>();
    for (const TypeOfBody type : kTypesOfBody) {
        // Only the type and the id are drawn; place, size and direction keep the defaults of
        // BodyPart.
        monster->Part(type) = {.typeOfBody = type, .idTypeOfBody = AnyPart(partsOf(type)).id};
    }
    return monster;
}

}  // namespace

void CharacterManager::Start() {
    InvokeRepeating("EyesBlink", kFirstBlink, kBlinkPeriod, [this] { EyesBlink(); });
}

// Ends any edit state before it dresses the view. It also empties the animation, so a caller that
// wants the monster to move must set the animation after this call, as HandleShowAlbum does.
void CharacterManager::SetData(MonsterRef monster) {
    isSelectedBody = false;
    canDragging = false;
    objectDrag = nullptr;
    ResetDirect();
    bodySA->Initialize();
    bodySA->SetEmptyAnimation();
    HandleShowSmash(std::move(monster));
}

void CharacterManager::HandleShowAlbum(MonsterRef monster) {
    SetData(std::move(monster));
    bodySA->SetAnimation(kSharedDance, true);
}

void CharacterManager::HandleShowSmash(MonsterRef monster) {
    monsterData = std::move(monster);
    Apply(*monsterData);
}

// Since monsterData is not touched, a later call without an argument brings the view's own monster
// back.
void CharacterManager::HandleShowMatchingPvp(const MonsterRef& monster) {
    Apply(monster ? *monster : *monsterData);
    bodySA->SetAnimation("Idle_Normal", true);
}

void CharacterManager::ShowRandomAllPart() {
    SetData(AnyMonster([](TypeOfBody type) -> const auto& { return Game().allSlotsInBodyData.GetSlotDatas(type); }));
}

void CharacterManager::ShowRandomAllPartOwner() {
    SetData(AnyMonster([](TypeOfBody type) -> const auto& { return Game().ownership.OwnedOf(type); }));
}

void CharacterManager::HandleShowAtHome() {
    Stand(node(), kAtHome);
    const AlbumManager* album = Game().albumManager;
    if (album && !album->monsterDataListInAblum.empty()) {
        SetData(ListExtension::GetRandom(album->monsterDataListInAblum));
    } else {
        // Without an album, or with an empty one, the face is made up on the spot and monsterData
        // stays as it was.
        ShowRandomFace();
    }
    // Comes last because SetData empties the animation. Range leaves out its upper end, hence the
    // + 1: three dances give Dance1 to Dance3.
    bodySA->SetAnimation(Format("Dance{0}", Random::Range(1, kDances + 1)), true);
}

void CharacterManager::ShowRandomFace() {
    const RandomLook::Face face = randomLook_.Next(Catalogue());
    for (std::size_t slot = 0; slot < face.size(); ++slot) {
        // Only the direction is passed, so each picture sits at the default place and size.
        SpriteOf(kPictureTypes[slot])->Show(face[slot].picture, {.isDirectRight = !face[slot].isMirrored});
    }
    ApplyBody(monsterData->bodyBP);
}

void CharacterManager::HandleShowStartEdit() {
    Stand(node(), CloseUp(*this));
    isSelectedBody = false;
    canDragging = false;
    objectDrag = nullptr;
    ResetDirect();
    for (const TypeOfBody type : kPictureTypes) {
        SpriteOf(type)->Show(nullptr, {});
        // Show activates the node, so switching it off has to come second.
        SpriteOf(type)->node().SetActive(false);
    }
    bodySA->Initialize();
    SetSkin(defaultSkin);
    bodySA->SetAnimation("Idle", false);
    // The old record may also be held by the album, so the edit starts on a new one instead of
    // clearing it.
    monsterData = std::make_shared<MonsterData>();
}

void CharacterManager::HandleShowDance() {
    Glide(node(), kOnStage);
    bodySA->isVisible = true;
    bodySA->SetAnimation(kSharedDance, true);
}

void CharacterManager::ChangeStepEdit(TypeOfBody type) {
    // Opens the eyes first: EyesBlink does nothing during the eye step, so a blink caught halfway
    // must be settled here.
    SetEyeBlinkDefault();
    const PartSprite* sprite = SpriteOf(type);
    // Null on the body step, for which SpriteOf has no sprite, and for a part that is not showing.
    objectDrag = sprite && sprite->IsVisible() ? &sprite->node() : nullptr;
    canDragging = IsFeature(type);
    bodySA->isVisible = type == TypeOfBody::Body;
    Glide(node(), type == TypeOfBody::Body ? kWholeBody : CloseUp(*this));
}

// A slot with id 0 takes the part off: its node goes inactive and objectDrag stays null. The head
// pops in facing right and is never offered for dragging.
void CharacterManager::StepEdit(const SlotData& slot) {
    objectDrag = nullptr;
    if (slot.typeOfBody == TypeOfBody::Body) {
        isSelectedBody = true;
        SetSkin(slot.skinSkeletonDataAsset);
        bodySA->node().position = {};
        return;
    }
    PartSprite& sprite = *SpriteOf(slot.typeOfBody);
    sprite.Show(slot.sprite, {});
    sprite.node().SetActive(slot.id != 0);
    if (slot.typeOfBody == TypeOfBody::Head) {
        sprite.PopIn(1);
        return;
    }
    // Uses the current direction and flips it for the next pick: +1, -1, +1 and so on after
    // ResetDirect. Picking the empty slot flips it as well.
    sprite.PopIn(std::exchange(numberDirection_, -numberDirection_));
    if (slot.id != 0) objectDrag = &sprite.node();
}

// The type must be one that GetSlotInBodyByTypeOfBody knows, because its result is used unchecked.
// The direction is read from the parent node, which does the mirroring, and the size from x alone,
// since a blink changes y.
void CharacterManager::SetDataToSlotPart(TypeOfBody type, int id) {
    const Node& placed = *GetSlotInBodyByTypeOfBody(type);
    monsterData->Part(type) = {.typeOfBody = type,
                               .idTypeOfBody = id,
                               .posSet = placed.position,
                               .scale = placed.scale.x,
                               .isDirectRight = placed.Parent()->scale.x > 0};
}

Node* CharacterManager::GetSlotInBodyByTypeOfBody(TypeOfBody type) const {
    if (type == TypeOfBody::Body) return &bodySA->node();
    const PartSprite* sprite = SpriteOf(type);
    return sprite ? &sprite->node() : nullptr;
}

void CharacterManager::SaveMonsterData(int scoreMonster) {
    monsterData->id = DateTime::Now().ToStamp();
    monsterData->scoreMonster = scoreMonster;
    // Without an album the record is still stamped and scored, but goes no further.
    if (Game().albumManager) Game().albumManager->SaveMonsterData(monsterData);
}

void CharacterManager::SetEyeBlinkDefault() {
    Node& eyes = eyeSR->node();
    Tweens::Kill(eyes);
    // A blink changes only y, so x still holds the size that the open eye must return to.
    eyes.scale.y = std::abs(eyes.scale.x);
}

void CharacterManager::SetStateDraggingInAlbum() { bodySA->SetAnimation("Struggle", true).timeScale = kStruggleSpeed; }

void CharacterManager::SetStateAnimEmptyInAlbum() { bodySA->SetEmptyAnimation(); }

void CharacterManager::SetStateIdleInAlbum() {
    const std::vector<CharacterManager*>& dancers = Game().albumManager->characterManagerInAlbum;
    const auto other = std::ranges::find_if(dancers, [this](const CharacterManager* view) { return view != this; });
    // Takes over the time of the first other view in the list, so that both dance in step; a view
    // that is alone starts at 0.
    bodySA->SetAnimation(kSharedDance, true).trackTime = other == dancers.end() ? 0 : (*other)->GetTrackTimeAnim();
}

float CharacterManager::GetTrackTimeAnim() const { return bodySA->Current() ? bodySA->Current()->trackTime : 0; }

PartSprite* CharacterManager::SpriteOf(TypeOfBody type) const {
    // The order must follow the values of TypeOfBody, as the type is used as the index. The body
    // lies past the end and so gives null.
    const std::array sprites{faceSR, eyeSR, mouthSR, accSR};
    const auto index = static_cast<std::size_t>(type);
    return index < sprites.size() ? sprites[index] : nullptr;
}

void CharacterManager::Apply(const MonsterData& monster) {
    for (const TypeOfBody type : kPictureTypes) {
        SpriteOf(type)->Show(Catalogue().GetSlotDataByBodyPart(monster.Part(type)).sprite, monster.Part(type));
    }
    ApplyBody(monster.bodyBP);
}

void CharacterManager::ApplyBody(const BodyPart& body) {
    const SlotData known = Catalogue().GetSlotDataById(body.idTypeOfBody, TypeOfBody::Body);
    // An id that the catalogue does not know comes back as 0, and a random body is worn instead.
    // The choice is not written to the record, so the next call may pick another.
    SetSkin((known.id != 0 ? known : AnyPart(Catalogue().bodySlotsSorted)).skinSkeletonDataAsset);
}

void CharacterManager::SetSkin(std::string_view skin) {
    bodySA->isVisible = true;
    bodySA->SetSkin(skin.empty() ? defaultSkin : skin);
    // Must follow the change of skin, so that the slots take their attachments from the new one.
    bodySA->SetSlotsToSetupPose();
}

void CharacterManager::EyesBlink() {
    if (!eyeSR->IsVisible() || eyeSR->picture->name == kEyesThatNeverBlink) return;
    // On the eye step the player is placing the eyes, and a blink would change the very scale
    // being set.
    if (Game().gameplayUI->typeOfBody == TypeOfBody::Eye) return;

    Node& eyes = eyeSR->node();
    eyes.scale.y = 0;
    // Starts from closed and opens to the size held in x. Two loops of 0.15 seconds make the blink
    // last 0.3.
    Tweens::ScaleY(eyes, std::abs(eyes.scale.x), kEyeOpeningSeconds).Linear().SetLoops(2);
}

}  // namespace wk
