#pragma once

#include <vector>

#include "dressup/album/LandInfor.h"
#include "dressup/monster/MonstersData.h"
#include "engine/scene/Component.h"

namespace wk {

class Animator;
class CharacterManager;
class CharacterManagerPooling;
class PanZoom;
class ParticleSystem;
class StageInLandAlbum;
class TextScoreMonster;
struct Touch;

/// The collection of made monsters and the map on which they dance. A monster either waits on the card or is placed.
class AlbumManager : public Component {
public:
    /// The views can be picked up while this node takes input.
    Node* pressToSelectObject = nullptr;
    Node* containerObject = nullptr;
    CharacterManager* characterManagerInCardSpawn = nullptr;
    CharacterManagerPooling* characterManagerPooling = nullptr;
    Animator* binAnimator = nullptr;
    ParticleSystem* destroyMonsterEffect = nullptr;
    /// The badges on other screens that say a monster is waiting.
    std::vector<Node*> notisNewMonsterDontInAlbum;
    Node* bgAlbumObject = nullptr;
    PanZoom* bgPanZoom = nullptr;
    LandInfor rightLandInfor, leftLandInfor, upLandInfor, downLandInfor;
    int countMonsterOnAlbumCenter = 0;
    std::vector<StageInLandAlbum*> stageInLandAlbums;

    MonstersData monstersData;
    /// The placed monsters.
    std::vector<MonsterRef> monsterDataListInAblum;
    /// The waiting monsters; the first is on the card.
    std::vector<MonsterRef> monsterDataListDontInAlbum;
    std::vector<CharacterManager*> characterManagerInAlbum;
    std::vector<TextScoreMonster*> textScoreMonsters;
    int countMonsterOnAlbumMax = 0;
    bool isStateControllAlbum = false;
    /// From the pick-up until the drop is settled, which over the bin is when the player has answered.
    bool isDraggingMonster = false;

    /// Reads the save file and sets up lands and stages.
    void InitData();
    void Show();
    void Hide();
    void SetStateControllInAlbum(bool isOn);

    /// Takes in a new monster and writes the file.
    void SaveMonsterData(const MonsterRef& monster);
    void AddNewMonsterMaked(const MonsterRef& monster);
    void RemoveMonsterMaked(MonsterRef monster);
    /// A sold monster leaves the collection and the file at once.
    void RemoveMonsterData(MonsterRef monster);
    /// Forgets a sold monster. The pet's kitchen keeps it.
    void RemoveCharacterInAlbum(CharacterManager& view);
    /// Placed or waiting.
    bool Holds(const MonsterRef& monster) const;

    /// Refreshes the card and the total score.
    void UpdateStateAlbum();
    /// Opens the lands that the total score has earned.
    void UpdateStateLands();
    void SetStateTextsScoreInAlbum(bool isShown);

    void OnSelectMonster(CharacterManager& view);
    void OnDisSelectMonster();
    void BackPositionMonsterDragWhenNotRemove();
    void ShowBin();
    void HideBin();

    /// The feet of the views on the map that are switched on, in the map's space, as they stand in this frame.
    const std::vector<Rect>& FeetOnMap();

    StageInLandAlbum& GetStageTutorial() const { return *stageInLandAlbums.front(); }
    bool IsUnlockAllStage() const;

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::vector<LandInfor*> Lands() { return {&rightLandInfor, &leftLandInfor, &upLandInfor, &downLandInfor}; }
    int TotalScore() const;
    CharacterManager& AddMonster(const MonsterRef& monster);
    void RemoveView(CharacterManager& view);
    void PlayIntro();
    void ApplyControls();
    void UpdateBadges();
    void UpdateCountText();

    void HandleMonsterDontInAlbum();
    void SpawnFromCard(const Touch& touch, const MonsterRef& monster);
    Routine OfferConsentAfterDrag();
    void ExplainFirstStage(const CharacterManager& view);

    CharacterManager* characterManagerDragging_ = nullptr;
    /// The waiting monster that is being placed from the card, if any.
    MonsterRef monsterDataDragging_;
    Vec2 localPositionMonsterStartDrag_;
    /// The intro has run since the app started.
    bool isReviewFirsted_ = false;
    std::vector<Rect> feetOnMap_;
    int feetOnMapFrame_ = -1;
};

}  // namespace wk
