#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace wk {

class Button;
class Image;
class SkeletonAnimation;
class SkeletonColorCustom;
class Sprite;
class StateCanvasGroup;
class Text;

enum class StateStageInLandAlbum { Lock, Collect };

/// A dance stage. A video unlocks it; while enough monsters stand on it, play time counts towards a payout.
class StageInLandAlbum : public Component {
public:
    int idStage = 0;
    int countMonsterActiveCollectScore = 3;
    StateStageInLandAlbum stateStageInLandAlbum = StateStageInLandAlbum::Lock;
    Button* adsUnlockButton = nullptr;
    Button* collectGoldButton = nullptr;
    Text* timeProcessingText = nullptr;
    Text* countMonsterText = nullptr;
    Text* coinCollectText = nullptr;
    Node* lockObject = nullptr;
    /// The widgets of an unlocked stage.
    Node* collectObject = nullptr;
    Node* processingObject = nullptr;
    /// The hint that more monsters are needed.
    Node* notiObject = nullptr;
    Image* processingImage = nullptr;
    Sprite* imageMaskLockSR = nullptr;
    StateCanvasGroup* buttonAdsUnlockSCG = nullptr;
    SkeletonAnimation* skeletonAnimation = nullptr;
    SkeletonColorCustom* skeletonColorCustom = nullptr;
    Color colorLock = kBlack;
    Color colorUnLock = kWhite;
    Node* boxColliderDetect = nullptr;
    /// While locked, monsters are turned away from this box, which also holds the open button, to just outside it.
    Node* boxStageLock = nullptr;

    bool isMonstersFullStage = false;

    /// Does nothing a second time, or while the stage's land is locked.
    void InitData();
    void UpdateData();
    void UpdateDataWhenFullMonsterOnStage();
    void NextSecond();
    void DetectMonster();
    void SaveSecondProcessing() const;
    bool IsUnlock() const { return stateStageInLandAlbum == StateStageInLandAlbum::Collect; }
    /// The detection box in the space of the album's map.
    Rect AreaOnMap() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { InitData(); }
    void OnDisable() override;

private:
    void ShowState();
    void PlayUnlock();
    void Unlock();
    void Collect();
    void RestartTimer();
    int CountMonsters() const;

    int coinCollect_ = 0;
    int secondCollect_ = 0;
    int secondProcessing_ = 0;
    bool isInitData_ = false;
    mutable Rect areaOnMap_;
    mutable int areaOnMapFrame_ = -1;
};

/// The stage of an open land that the node's rectangle overlaps, if any.
StageInLandAlbum* StageUnder(const Node& feet);
/// The locked stage whose lock box the node's rectangle overlaps, if any.
StageInLandAlbum* LockedStageUnder(const Node& feet);
/// The same for a rectangle in the world.
StageInLandAlbum* LockedStageUnder(const Rect& area);

}  // namespace wk
