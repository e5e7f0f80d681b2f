#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dressup/monster/MonsterData.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class EventTrigger;
class StateCanvasGroup;
class Text;
struct Touch;

/// The screen over the album's map: the totals, the way back and the card of waiting monsters.
class AlbumUI : public UIBase {
public:
    enum class DirectToAlbum { FromHome, FromComplete };
    using BeginDrag = std::function<void(const Touch&, const MonsterRef&)>;

    Button* backButton = nullptr;
    Animator* backButtonFocusAnimator = nullptr;
    Button* stateScoresButton = nullptr;
    Text* valueStateScoreText = nullptr;
    /// Marks on the switch that show at a glance whether the score labels are on.
    Node* stateOnObject = nullptr;
    Node* stateOffObject = nullptr;
    Text* scoreText = nullptr;
    EventTrigger* monsterSpawnEventTrigger = nullptr;
    Text* valueMonsterInAlbumText = nullptr;
    Text* countMonsterDontDragText = nullptr;
    StateCanvasGroup* monsterSpawnSCG = nullptr;
    Animator* coinAnimator = nullptr;

    /// The score labels over the monsters are shown.
    bool isStateScores = false;
    DirectToAlbum directToAlbum = DirectToAlbum::FromHome;

    void Show() override;
    void Hide() override;
    void SetDirectToAlbum(DirectToAlbum origin) { directToAlbum = origin; }

    void UpdateTextStateScore();
    /// The back button calls for attention once no monster waits.
    void UpdateFocusAnimationBackButton();
    void SetScoresAlbum(int total);
    void ShowValueMonsterInAlbum(std::string text);
    /// `waiting` is the album's own list, which outlives the screen.
    void ShowMonsterSpawn(const std::vector<MonsterRef>& waiting, BeginDrag callback);
    void HideMonsterSpawnSCG();
    /// Brings the coin counter in, pays, and sends it away again.
    /// Shows a stage payout that is already stored (`count`, from `GameManager::AddValueCoinCountLater`).
    void AddCoinWithShowCoinTotal(Callback count);

protected:
    void Awake() override;
    void CallShowed() override;

private:
    bool HasWaitingMonster() const;
    void Leave();
    void ToggleScores();
    void OnCardDrag(const Touch& touch);
    void EndTutorial();

    BeginDrag callbackBeginDrag_;
    const std::vector<MonsterRef>* monsterDataListDontInAblum_ = nullptr;
    bool isTeaching_ = false;
};

}  // namespace wk
