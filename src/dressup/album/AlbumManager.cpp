/*
 * Keeps the collection of made monsters in step with the views that show them on the album's map.
 * InitData loads the collection and splits it into placed and waiting monsters, and Start makes a
 * view for each placed one, so InitData has to come first. AddMonster and RemoveView change the
 * views and their score labels together, because the total score is summed from the labels. That
 * total in turn decides which lands count towards the room for monsters.
 */
#include "dressup/album/AlbumManager.h"

#include "ads/AdsManager.h"
#include "dressup/album/AlbumUI.h"
#include "dressup/album/EffectDancingOnStage.h"
#include "dressup/album/StageInLandAlbum.h"
#include "dressup/album/TextScoreMonster.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/monster/CharacterManager.h"
#include "dressup/monster/CharacterManagerPooling.h"
#include "engine/input/PanZoom.h"
#include "foundation/Shortcuts.h"

namespace wk {
namespace {

/// Lands with an id below this cost nothing.
constexpr int kFreeLandIds = 4;

constexpr float kIntroFarScale = 0.4f;
constexpr float kIntroNearScale = 0.8f;
constexpr Vec2 kIntroEnd{0, -2.8f};
constexpr float kIntroPause = 0.5f;
constexpr float kIntroSeconds = 1;

AlbumUI& Overlay() { return *Game().albumUI; }

}  // namespace

void AlbumManager::InitData() {
    // Ids 0 to 3 are marked on every call, which changes nothing once they are set.
    for (int id = 0; id < kFreeLandIds; ++id) Prefs().SetInt(Format(DataGame::isUnlockLand_IdLand, id), 1);
    Prefs().Save();

    // When the file yields no data, the collection starts empty.
    monstersData = MonstersData::ReadFile(DataGame::pathMonsterDataSave).value_or(MonstersData());
    for (const MonsterRef& monster : monstersData.monstersDataMaked) {
        (monster->isDropedInAlbum ? monsterDataListInAblum : monsterDataListDontInAlbum).push_back(monster);
    }
    UpdateBadges();

    // Counted afresh from the centre, so that calling this again does not add a land twice.
    countMonsterOnAlbumMax = countMonsterOnAlbumCenter;
    for (LandInfor* land : Lands()) {
        if (land->SetDataInit()) countMonsterOnAlbumMax += land->monsterAdd;
    }
    Overlay().isStateScores = false;
    Overlay().UpdateTextStateScore();
    for (StageInLandAlbum* stage : stageInLandAlbums) stage->InitData();
}

void AlbumManager::Start() {
    for (const MonsterRef& monster : monsterDataListInAblum) {
        AddMonster(monster).node().position = monster->posDropedInAlbum;
    }
    UpdateCountText();
    // Comes after the loop, since the total score needs the labels of all the views.
    UpdateStateAlbum();
}

void AlbumManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    for (StageInLandAlbum* stage : stageInLandAlbums) stage->SaveSecondProcessing();
}

void AlbumManager::Show() {
    containerObject->SetActive(true);
    // The exchange returns the old value while setting the new one, so only the first call plays
    // the intro.
    if (std::exchange(isReviewFirsted_, true)) {
        Overlay().ShowWhenClosed();
        SetStateControllInAlbum(true);
    } else {
        PlayIntro();
    }
    if (!Flag(DataGame::isCompleteTutorialAlbum)) Ads().SetIgnoreCollabShowingOneTurn();
    Ads().ShowCollab(PositionShowCollab::Album_Screen, true);
}

void AlbumManager::Hide() { containerObject->SetActive(false); }

void AlbumManager::PlayIntro() {
    BlockInput(true);
    SetStateControllInAlbum(false);
    // The tweens set scale and position themselves, so the limits are lifted until the callback
    // restores them.
    bgPanZoom->isLimited = false;
    bgAlbumObject->SetScale(kIntroFarScale);
    // The move is joined to the scaling, so both run together after the pause and control returns
    // after 1.5 seconds. The callback is what undoes BlockInput; without it the input would stay
    // blocked.
    Sequence(*this)
        .AppendInterval(kIntroPause)
        .Append(Tweens::Scale(*bgAlbumObject, kIntroNearScale, kIntroSeconds).Linear())
        .Join(Tweens::LocalMove(*bgAlbumObject, kIntroEnd, kIntroSeconds).Linear())
        .AppendCallback([this] {
            BlockInput(false);
            SetStateControllInAlbum(true);
            bgPanZoom->isLimited = true;
            SetFlag(DataGame::isReviewedAlbum);
            Overlay().ShowWhenClosed();
        });
}

// Stores only what the screen wants. ApplyControls combines it with isDraggingMonster, so code
// that changes that flag has to call ApplyControls as well.
void AlbumManager::SetStateControllInAlbum(bool isOn) {
    isStateControllAlbum = isOn;
    ApplyControls();
}

void AlbumManager::ApplyControls() {
    // One monster at a time: a second finger neither picks up another nor moves the map from under the first.
    const bool isFree = isStateControllAlbum && !isDraggingMonster;
    pressToSelectObject->takesInput = isFree;
    bgPanZoom->canPan = isFree;
    bgPanZoom->canZoom = isFree;
}

// The file is written last, so that it includes the new monster.
void AlbumManager::SaveMonsterData(const MonsterRef& monster) {
    AddNewMonsterMaked(monster);
    monstersData.monstersDataMaked.push_back(monster);
    monstersData.monstersDataMakedOfFoodTalking.push_back(monster);
    MonstersData::WriteFile(monstersData);
}

void AlbumManager::AddNewMonsterMaked(const MonsterRef& monster) {
    monsterDataListDontInAlbum.push_back(monster);
    UpdateBadges();
}

// NOLINTBEGIN(performance-unnecessary-value-param): a reference could be to the very entry that is erased.
void AlbumManager::RemoveMonsterMaked(MonsterRef monster) {
    std::erase(monsterDataListDontInAlbum, monster);
    UpdateBadges();
}

// With no made monsters this returns before touching the waiting list or the file. The list for
// food talking is left as it is.
void AlbumManager::RemoveMonsterData(MonsterRef monster) {
    if (monstersData.monstersDataMaked.empty()) return;
    RemoveMonsterMaked(monster);
    std::erase(monstersData.monstersDataMaked, monster);
    MonstersData::WriteFile(monstersData);
}
// NOLINTEND(performance-unnecessary-value-param)

void AlbumManager::RemoveCharacterInAlbum(CharacterManager& view) {
    // The view is only switched off here, so its monsterData can still be read below. Unlike
    // RemoveMonsterData, this changes the lists in memory and does not write the file.
    RemoveView(view);
    std::erase(monsterDataListInAblum, view.monsterData);
    std::erase(monstersData.monstersDataMaked, view.monsterData);
}

bool AlbumManager::Holds(const MonsterRef& monster) const {
    return std::ranges::count(monsterDataListInAblum, monster) > 0 ||
           std::ranges::count(monsterDataListDontInAlbum, monster) > 0;
}

// The label joins textScoreMonsters with its score already set, so TotalScore counts the monster
// from here on. Position and count text are left to the caller.
CharacterManager& AlbumManager::AddMonster(const MonsterRef& monster) {
    CharacterManager& view = characterManagerPooling->GetObjectInPooling();
    view.HandleShowAlbum(monster);
    auto* label = view.node().Get<TextScoreMonster>();
    label->SetData(monster->scoreMonster);
    label->SetState(Overlay().isStateScores);
    textScoreMonsters.push_back(label);
    characterManagerInAlbum.push_back(&view);
    return view;
}

// The label has to go with the view, or TotalScore would still count it. The node is switched off,
// not destroyed.
void AlbumManager::RemoveView(CharacterManager& view) {
    std::erase(textScoreMonsters, view.node().Get<TextScoreMonster>());
    std::erase(characterManagerInAlbum, &view);
    view.node().SetActive(false);
}

// Only monsters with a view on the map count; the waiting ones add nothing.
int AlbumManager::TotalScore() const {
    int total = 0;
    for (const TextScoreMonster* label : textScoreMonsters) total += label->score;
    return total;
}

void AlbumManager::UpdateStateAlbum() {
    HandleMonsterDontInAlbum();
    Overlay().SetScoresAlbum(TotalScore());
    for (TextScoreMonster* label : textScoreMonsters) label->SetStateCrown(false);
}

// Starts again from the centre: with room for 5 there and two earned lands that add 3 and 2, the
// limit becomes 10.
void AlbumManager::UpdateStateLands() {
    countMonsterOnAlbumMax = countMonsterOnAlbumCenter;
    for (LandInfor* land : Lands()) {
        if (land->SetStateLand(TotalScore())) countMonsterOnAlbumMax += land->monsterAdd;
    }
    UpdateCountText();
}

void AlbumManager::SetStateTextsScoreInAlbum(bool isShown) {
    for (TextScoreMonster* label : textScoreMonsters) label->SetState(isShown);
}

// Has to run after each change to the waiting list, since the badges depend on whether it is
// empty.
void AlbumManager::UpdateBadges() {
    const bool isShown = !GameplayUI::IsHideGameMix() && !monsterDataListDontInAlbum.empty();
    for (Node* badge : notisNewMonsterDontInAlbum) badge->SetActive(isShown);
}

void AlbumManager::UpdateCountText() {
    // Pads to two digits, as in "03/12"; a count of 100 simply takes three.
    Overlay().ShowValueMonsterInAlbum(
        fmt::format("{:02}/{:02}", characterManagerInAlbum.size(), countMonsterOnAlbumMax));
}

// Every stage counts the monsters on it in the same frame, and a large album does not fit in the processor's caches.
const std::vector<Rect>& AlbumManager::FeetOnMap() {
    // The first call in a frame stores its number and rebuilds the list; later calls find the
    // number equal and reuse it. A monster moved after that shows up in the next frame. The
    // starting value of -1 matches no frame, so the first call of all builds the list.
    if (std::exchange(feetOnMapFrame_, Time::FrameCount()) == Time::FrameCount()) return feetOnMap_;
    feetOnMap_.clear();
    for (const CharacterManager* view : characterManagerInAlbum) {
        if (view->node().IsActive()) {
            // Measured in the map's own space, so panning and zooming the map do not change the
            // result.
            feetOnMap_.push_back(view->node().Get<EffectDancingOnStage>()->colliderDetect->RectIn(*bgAlbumObject));
        }
    }
    return feetOnMap_;
}

bool AlbumManager::IsUnlockAllStage() const {
    // True as well when there are no stages.
    return std::ranges::all_of(stageInLandAlbums, &StageInLandAlbum::IsUnlock);
}

}  // namespace wk
