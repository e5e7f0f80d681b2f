/*
 * Runs the pet screen. Start connects the home button and gives each tab its room, and a tap on a
 * tab leads to SelectStatus, which swaps the room controls and passes the room on to
 * TalkingManager. Show pauses the music, fills the screen from the current pet and prepares the
 * kitchen, while CallShowed hands out the coins of the first visit. Leave is the way out to
 * another phase: it hides the screen under black and then runs the caller's step.
 */
#include "talking/screen/TalkingUI.h"

#include "ads/AdsManager.h"
#include "data/InformationProject.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/widgets/CurrencyUpText.h"
#include "talking/food/KitchenRoomUI.h"
#include "talking/food/KitchenTutorial.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/BathRoomUI.h"
#include "talking/rooms/BedRoomUI.h"
#include "talking/rooms/GameRoomUI.h"
#include "talking/screen/FeelingLine.h"
#include "talking/screen/StatusElementUI.h"
#include "talking/screen/TimingModeTalking.h"

namespace wk {
namespace {

constexpr float kAngerLineSeconds = 0.15f;
constexpr float kShakeDegrees = 4;
constexpr float kShakeSeconds = 0.25f;
constexpr int kShakeVibrato = 20;
constexpr float kCoinLabelRest = 1;

/// In the order of `StatusTalking`.
constexpr const char* kTabEvents[] = {DataGame::fbCLICK_FUN, DataGame::fbCLICK_FOOD, DataGame::fbCLICK_BATH,
                                      DataGame::fbCLICK_SLEEP};

}  // namespace

bool TalkingUI::isShowMicroManager() { return Prefs().GetInt(DataGame::stateVoiceTalking) != 0; }

void TalkingUI::Start() {
    homeButton->onClick.Add(this, [this] {
        PlaySound(Clips().tapPlayAudioClip);
        AfterInterstitial([this] { Leave([] { Game().ChangePhaseHome(); }); });
    });
    for (const StatusTalking room : kAllRooms) {
        // The room is captured by value because the callback outlives the loop.
        TabOf(room).RegisterClickCallback([this, room] {
            LogEvent(kTabEvents[static_cast<int>(room)]);
            SelectStatus(room);
            TalkingManager::Instance().UpdateData();
        });
    }
    // GameRoomUI's own Start only shows the stored switch without acting on it, so the microphone
    // is brought in line here, without the tap sound.
    gameRoomUI->CallbackStateMicroDetect(isShowMicroManager(), false);
}

void TalkingUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    Audio().Pause(TypeAudio::Music);
    TalkingManager& pet = TalkingManager::Instance();
    // The anger pictures are taken from monsterMainInfor, so it must describe the right pet before
    // Show is called.
    angryTopImage->picture = pet.monsterMainInfor.angryTopSprite;
    angryBottomImage->picture = pet.monsterMainInfor.angryBottomSprite;
    pet.Show();
    pet.UpdateData();
    if (AskWaitPlayTalkingPopup::CheckWaitPlay()) {
        pet.askWaitPlayTalkingPopup->Show();
        pet.ShowStateWithAskWaitPlayTalking();
    }
    kitchenRoomUI->SetIndexFoodToFoodOwer();
    kitchenRoomUI->UpdateData();
    // Comes before ShowCollab, so that the request to skip one turn is already in place when the
    // collab is asked for.
    if (!KitchenTutorial::IsBegun()) Ads().SetIgnoreCollabShowingOneTurn();
    Ads().ShowCollab(PositionShowCollab::Talking_Monster_Screen, true);
}

void TalkingUI::CallShowed() {
    UIBase::CallShowed();
    // The first showing gives the coins and does not reach the consent offer. That waits for a
    // later showing, and then only with the drag tutorial complete.
    if (!Flag(DataGame::addCoinFirstToInTalking)) {
        // Covers both writes until the end of the block, so the flag and the coins it stands for
        // are saved together.
        const Preferences::SaveTogether together(Prefs());
        SetFlag(DataGame::addCoinFirstToInTalking);
        Game().AddValueCoin(Project().coinFirstToTalkingInGame);
    } else if (Flag(DataGame::isCompleteTutorialDragToMonsterMainTalkingMonster)) {
        Surroundings::OfferConsent();
    }
}

void TalkingUI::Hide() {
    UIBase::Hide();
    TalkingManager::Instance().Hide();
}

void TalkingUI::Leave(Callback next) {
    // The callback takes `next` over because the fade goes on after this call has returned.
    FadeBlack([this, next = std::move(next)] {
        Hide();
        next();
        // This step belongs to Leave and not to Hide, which the game room calls by itself on the
        // way to a mini game or the gym.
        TalkingManager::Instance().timingModeTalking->node().SetActive(false);
    });
}

// The array must stay in the order of StatusTalking, just as kTabEvents must. A new room needs an
// entry in both, or the index points past their end.
StatusElementUI& TalkingUI::TabOf(StatusTalking room) const {
    StatusElementUI* const tabs[] = {gameStatusElementUI, foodStatusElementUI, toiletStatusElementUI,
                                     sleepStatusElementUI};
    return *tabs[static_cast<int>(room)];
}

void TalkingUI::SelectStatus(StatusTalking room) {
    for (const StatusTalking other : kAllRooms) {
        if (other != room) TabOf(other).DisSelect();
    }
    TabOf(room).Select();
    // Exactly one of the four is left active. A node that becomes active runs its OnEnable, which
    // is where the game room puts its ball back and the bedroom refreshes its sleep button.
    gameRoomUI->node().SetActive(room == StatusTalking::Game);
    kitchenRoomUI->node().SetActive(room == StatusTalking::Food);
    bathRoomUI->node().SetActive(room == StatusTalking::Toilet);
    bedRoomUI->node().SetActive(room == StatusTalking::Sleep);
    TalkingManager::Instance().UpdateRoom(room);
}

void TalkingUI::UpdateFeelingLineProcessing(float amount) {
    constexpr char kId[] = "UpdateFeelingLineProcessing";
    // Ends an earlier move at its target, so that fillAmount, read next as the starting point, is
    // not a half-way value. The new target is clamped, so an amount above kFull stops at 1.
    Tweens::Complete(kId);
    Tweens::Field(*feelingLineImage, feelingLineImage->fillAmount, Clamp01(amount / PetNumber::kFull),
                  kAngerLineSeconds)
        .Linear()
        .SetId(kId);
}

void TalkingUI::HandleDontSleepWithFeelingLine() {
    constexpr char kId[] = "HandleDontSleepWithFeelingLine";
    // Finishes the last shake first, so that calls in quick succession do not start from a tilted
    // line and leave it askew.
    Tweens::Complete(kId);
    Tweens::PunchRotation(feelingLine->node(), kShakeDegrees, kShakeSeconds, kShakeVibrato).SetId(kId);
}

void TalkingUI::ShowFXCoinAdd(int value, Vec2 pos, Vec2 offset) {
    coinUpTextPooling->GetObjectInPooling().Show(pos + offset, value, kWhite, kCoinLabelRest);
}

}  // namespace wk
