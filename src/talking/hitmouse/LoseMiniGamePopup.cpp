/*
 * Shows the score and pays the coins, then waits for one answer. ShowWithData pauses the game and
 * unlocks the buttons; Quit or Replay locks them and, after an interstitial, hides the popup. Hide
 * counts the coins, and CallHided lifts the pause.
 */
#include "talking/hitmouse/LoseMiniGamePopup.h"

#include "ads/display/BannerMrec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

void LoseMiniGamePopup::Awake() {
    OnTap(quitButton, [this] { Quit(); });
    OnTap(replayButton, [this] { Replay(); });
}

void LoseMiniGamePopup::ShowWithData(int score, int earnedCoin) {
    DRUtility::SetPauseGame(TagTimeScaleSet::LoseMiniGame);
    // Paid as the result shows, so that closing the app over it loses nothing; the popup's close counts them. A
    // result that is already up is the same game's.
    if (earnedCoin > 0 && !Opening()) countCoins_ = Game().AddValueCoinCountLater(earnedCoin);
    scoreText->SetText(Format("{0}: {1}", Translate("Score"), score));
    earnedCoinText->SetText(Format("{0}: {1} <sprite=0>", Translate("YouEarned"), earnedCoin));

    // Equalling the stored best counts as best too, but a score of 0 does not, even when the best
    // is still 0.
    const bool isBest = score != 0 && score >= MiniGames().hitMouseManager->CurrentRound().bestScore;
    bestScoreNotiObject->SetActive(isBest);
    if (isBest) DRUtility::SetIntSave(DataGame::bestScoreHitMouse, score);
    SetAnswerable(true);
    Show();
}

void LoseMiniGamePopup::CallShowed() {
    UIBase::CallShowed();
    // If Hide has already begun, turning the banner on here would undo its turning off.
    if (isHideRunning) return;
    Surroundings::OfferConsent();
    BannerMrec::Instance().ToggleBannerMREC(true);
}

void LoseMiniGamePopup::Hide() {
    UIBase::Hide();
    // Emptied before it is called, so that a second Hide does not count the coins twice.
    if (countCoins_) std::exchange(countCoins_, {})();
    BannerMrec::Instance().ToggleBannerMREC(false);
}

void LoseMiniGamePopup::CallHided() {
    UIBase::CallHided();
    DRUtility::SetResumeGame(TagTimeScaleSet::LoseMiniGame);
}

void LoseMiniGamePopup::Quit() {
    // Both buttons stay locked until the next ShowWithData, so a second tap cannot start another
    // way out during the interstitial or the fade.
    SetAnswerable(false);
    LeaveForGameRoom([this] {
        Hide();
        MiniGames().hitMouseManager->Hide();
    });
}

void LoseMiniGamePopup::Replay() {
    SetAnswerable(false);
    AfterInterstitial([this] {
        Hide();
        MiniGames().hitMouseManager->SetDefaultData();
    });
}

void LoseMiniGamePopup::SetAnswerable(bool isAnswerable) {
    quitButton->interactable = isAnswerable;
    replayButton->interactable = isAnswerable;
}

}  // namespace wk
