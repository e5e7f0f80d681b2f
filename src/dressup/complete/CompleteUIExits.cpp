// The ways out of the completion screen, and the tutorials that point at them.
#include "ads/AdsManager.h"
#include "battle/smash/SmashManager.h"
#include "dressup/album/AlbumUI.h"
#include "dressup/complete/CompleteUI.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/home/HomeUI.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/tutorial/TeachTap.h"
#include "foundation/tutorial/TutorialManager.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/UnlockTalkingPopup.h"

namespace wk {
namespace {

constexpr float kAfterPayoutSeconds = 1;
// The comparison is strict, so the tutorial is due from a turn count of 4.
constexpr int kTurnsBeforeSmashTutorial = 3;
constexpr Vec2 kSmashHandOffset{0.2f, 0};
constexpr float kPetNewsSeconds = 0.5f;

bool IsAlbumTaught() { return Flag(DataGame::isCompleteShowButtonTutorialAlbumInComplete); }

}  // namespace

void CompleteUI::WireExits() {
    const auto replay = [this] {
        LogEvent(DataGame::fbREPLAY_CLICK);
        Game().ChangePhaseGameplay();
        UpdateBGShow(false);
    };
    const auto goHome = [this] {
        Game().ChangePhaseHome();
        LogEvent(DataGame::fbHOME_CLICK);
        UpdateBGShow(false);
        Surroundings::OfferConsent();
    };
    // The interstitial sits inside the callback, so the coins are paid out before it.
    OnTap(replayButton, [this, replay] { PayAndLeave([replay] { AfterInterstitial(replay); }); });
    OnTap(homeButton, [this, goHome] { PayAndLeave([goHome] { AfterInterstitial(goHome); }); });
    OnTap(smashShowButton, [this] { PayAndLeave([this] { GoToSmash(); }); });
    OnTap(albumButton, [this] { GoToAlbum(); });
}

void CompleteUI::PayAndLeave(Callback leave) {
    // The first way out taken locks the others until Open clears the flag, so a double tap cannot
    // leave twice.
    if (std::exchange(isLeaving_, true)) return;
    SettleRoll();
    // Show clears this only for a new completion, so leaving again after a return to the same
    // monster goes straight on without a second payout.
    if (std::exchange(isPaid_, true)) return leave();
    // Input stays blocked while the coins are added and for a second after, and is freed just
    // before leaving. An exit added here has to go through this callback, or the block would stay
    // on.
    BlockInput(true);
    Game().AddValueCoin(scoreMonster, GameManager::kCoinSeconds, false, [this, leave = std::move(leave)] {
        Tweens::Delay(*this, kAfterPayoutSeconds, [leave] {
            BlockInput(false);
            leave();
        });
    });
}

void CompleteUI::GoToSmash() {
    const auto atSwitch = [this] {
        Hide();
        Game().gameplayUI->Hide();
        Game().homeUI->Hide();
        Game().characterManager->node().SetActive(false);
        Game().smashManager->Show(Game().characterManager->monsterData);
        UpdateBGShow(false);
        Prefs().SetInt(DataGame::countSaveToShowSmashButtonAnimStr, 0);
    };
    // Has to come before AfterInterstitial, or the request would be too late for this exit.
    if (Game().tutorialManager->isShowing) Ads().SetIgnoreInterOneTurn();
    AfterInterstitial([atSwitch] { FadeBlack(atSwitch, [] { Game().smashManager->ShowTutorial(); }); });
    // The first tap ends this tutorial for good, even if its hand was not yet due.
    if (!Flag(DataGame::isClickButtonSmashInCompleteTutorial)) {
        Prefs().SetInt(DataGame::isClickButtonSmashInCompleteTutorial, 1);
        EndTeaching(*smashShowButton);
    }
}

// Pays nothing: isPaid_ stays as it is, so a monster not yet paid for still pays when the player
// comes back and leaves by replay, home or smash.
void CompleteUI::GoToAlbum() {
    if (std::exchange(isLeaving_, true)) return;
    SettleRoll();
    if (!IsAlbumTaught()) Ads().SetIgnoreInterOneTurn();
    AfterInterstitial([this] {
        FadeBlack([] {
            Game().albumUI->SetDirectToAlbum(AlbumUI::DirectToAlbum::FromComplete);
            Game().ChangePhaseAlbum();
        });
        LogEvent(DataGame::fbALBUM_CLICK);
        // Counts as taught only if the hand was up. A tap before it appeared leaves the flag
        // unset, and the tutorial comes after a later completion.
        if (std::exchange(isTeachingAlbum_, false)) {
            SetFlag(DataGame::isCompleteShowButtonTutorialAlbumInComplete);
            EndTeaching(*albumButton);
        }
    });
}

bool CompleteUI::IsClickButtonSmashInCompleteTutorial() {
    return !Flag(DataGame::isClickButtonSmashInCompleteTutorial) && Game().turnPlay > kTurnsBeforeSmashTutorial;
}

void CompleteUI::ShowTutorialAtComplete() {
    // At most one hand a completion: the smash tutorial has to wait until the album one has been
    // done.
    if (!IsAlbumTaught()) {
        isTeachingAlbum_ = true;
        TeachTap(*this, *albumButton, {});
    } else if (IsClickButtonSmashInCompleteTutorial()) {
        TeachTap(*this, *smashShowButton, kSmashHandOffset);
    }
}

void CompleteUI::AnnouncePet() {
    // The news waits until neither tutorial is due, so its popup does not cover a hand.
    if (!IsAlbumTaught() || IsClickButtonSmashInCompleteTutorial()) return;
    if (Flag(DataGame::isShowUnlockTalking) || !Game().IsUnlockTalking()) return;
    // Set before the delay, so the news is not scheduled a second time.
    SetFlag(DataGame::isShowUnlockTalking);
    BlockInput(true);
    // On real time: a screen that stops game time must not hold the blocker on for ever.
    Tweens::Delay(
        *this, kPetNewsSeconds,
        [] {
            BlockInput(false);
            TalkingManager::Instance().unlockTalkingPopup->Show();
        },
        TimeBase::Real);
}

}  // namespace wk
