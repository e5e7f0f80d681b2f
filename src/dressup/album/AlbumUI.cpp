/*
 * Runs the controls laid over the album's map and passes the player's actions on to the album
 * manager. The album hands in its list of waiting monsters with a callback; a drag that begins on
 * the card gives that callback the touch and the first monster of the list. The same list decides
 * whether the card responds, whether the tutorial can start and whether the back button's
 * animation runs. Show and Hide bracket the multi-touch mode, and Hide also takes down a tutorial
 * that is still up.
 */
#include "dressup/album/AlbumUI.h"

#include "dressup/album/AlbumManager.h"
#include "dressup/album/StageInLandAlbum.h"
#include "dressup/album/TextScoreMonster.h"
#include "dressup/complete/CompleteUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/Animator.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/tutorial/TutorialManager.h"
#include "foundation/widgets/CoinPayout.h"

namespace wk {
namespace {

constexpr float kCardFadeSeconds = 0.13f;
constexpr int kMostFingers = 2;

AlbumManager& Album() { return *Game().albumManager; }

}  // namespace

void AlbumUI::Awake() {
    OnTap(backButton, [this] {
        // Leaving waits for the drop, which still has to settle where the carried monster belongs.
        if (Album().isDraggingMonster) return;
        AfterInterstitial([this] { FadeBlack([this] { Leave(); }); });
    });
    OnTap(stateScoresButton, [this] { ToggleScores(); });
    monsterSpawnEventTrigger->onBeginDrag.Add(this, [this](const Touch& touch) { OnCardDrag(touch); });
}

void AlbumUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    Input::SetMultiTouch(true);
    Album().UpdateStateAlbum();
    UpdateTextStateScore();
    UpdateFocusAnimationBackButton();
}

void AlbumUI::CallShowed() {
    UIBase::CallShowed();
    // Without a card to drag, the mask would leave nothing to touch.
    const bool canTeach = isOpenning && !isHideRunning && HasWaitingMonster() && !Album().isDraggingMonster;
    // The tutorial is marked complete by the first card drag, not here, so a player who leaves
    // without dragging is taught again on a later visit.
    if (Flag(DataGame::isCompleteTutorialAlbum) || !canTeach) return;
    isTeaching_ = true;
    Node& card = monsterSpawnSCG->node();
    Game().tutorialManager->AddComponentShowTut(card, true);
    Game().tutorialManager->ShowDragObjectTo(card, Album().GetStageTutorial().node(), true);
}

void AlbumUI::Hide() {
    UIBase::Hide();
    Input::SetMultiTouch(false);
    EndTutorial();
}

void AlbumUI::EndTutorial() {
    // Both Hide and the first card drag come here; the exchange lets the mask and hand be taken
    // down once, and only if this screen put them up.
    if (!std::exchange(isTeaching_, false)) return;
    Game().tutorialManager->RemoveComponentShowTut(monsterSpawnSCG->node());
    Game().tutorialManager->HideHand();
}

void AlbumUI::Leave() {
    Hide();
    Album().Hide();
    CharacterManager& mainView = *Game().characterManager;
    // The dance screen is returned to only while the album holds the main view's monster.
    // Otherwise even a visit that began there ends at home.
    if (directToAlbum == DirectToAlbum::FromComplete && Album().Holds(mainView.monsterData)) {
        mainView.node().SetActive(true);
        Game().completeUI->ShowDanceScreen();
    } else {
        Game().ChangePhaseHome();
    }
}

void AlbumUI::ToggleScores() {
    isStateScores = !isStateScores;
    SetFlag(DataGame::isShowStateScoreInAlbum, isStateScores);
    UpdateTextStateScore();
    Album().SetStateTextsScoreInAlbum(isStateScores);
}

void AlbumUI::OnCardDrag(const Touch& touch) {
    // Two touches are still accepted and a third is not. The last test keeps a second monster from
    // being drawn while one is carried.
    if (Input::TouchCount() > kMostFingers || !HasWaitingMonster() || Album().isDraggingMonster) return;
    monsterSpawnSCG->SetState(false, kCardFadeSeconds);
    // The monster stays in the list for now; HandleMonsterDontInAlbum removes it when it settles
    // the drag.
    callbackBeginDrag_(touch, monsterDataListDontInAblum_->front());
    if (Flag(DataGame::isCompleteTutorialAlbum)) return;
    EndTutorial();
    SetFlag(DataGame::isCompleteTutorialAlbum);
}

// The pointer is null until the first ShowMonsterSpawn, which counts as nobody waiting.
bool AlbumUI::HasWaitingMonster() const { return monsterDataListDontInAblum_ && !monsterDataListDontInAblum_->empty(); }

void AlbumUI::UpdateTextStateScore() {
    valueStateScoreText->SetTerm(isStateScores ? "On" : "Off");
    stateOnObject->SetActive(isStateScores);
    stateOffObject->SetActive(!isStateScores);
}

void AlbumUI::UpdateFocusAnimationBackButton() {
    backButtonFocusAnimator->Play(backButtonFocusAnimator->defaultState);
    backButtonFocusAnimator->speed = HasWaitingMonster() ? 0 : 1;
}

void AlbumUI::SetScoresAlbum(int total) { scoreText->SetText(ScoreLabel(total)); }

void AlbumUI::ShowValueMonsterInAlbum(std::string text) { valueMonsterInAlbumText->SetText(std::move(text)); }

void AlbumUI::ShowMonsterSpawn(const std::vector<MonsterRef>& waiting, BeginDrag callback) {
    callbackBeginDrag_ = std::move(callback);
    // Keeps the address and not a copy, so later changes to the list are seen without another
    // call. The number on the card is written only here and needs a new call.
    monsterDataListDontInAblum_ = &waiting;
    countMonsterDontDragText->SetText(std::to_string(waiting.size()));
    monsterSpawnSCG->SetState(true, kCardFadeSeconds);
}

void AlbumUI::HideMonsterSpawnSCG() { monsterSpawnSCG->SetState(false, 0); }

void AlbumUI::AddCoinWithShowCoinTotal(Callback count) { ShowPaidWithCounter(*coinAnimator, std::move(count)); }

}  // namespace wk
