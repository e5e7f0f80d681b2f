/*
 * Runs the pet's screen: its monster, its rooms, its stored food and its microphone. Enter notes
 * the room and asks for the screen, Show opens in that room, and UpdateRoom swaps background and
 * pet position. Other screens ask for the microphone through UpStateMicroTalkingManager, but
 * MayListen has the last word, so they must clear their own flags before asking.
 */
#include "talking/pet/TalkingManager.h"

#include "ads/audio/PlayOnController.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/store/Preferences.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/EarnCoinsPopup.h"
#include "foundation/popups/NotificationPopup.h"
#include "foundation/popups/QuestNotificationPopup.h"
#include "foundation/settings/Toggle.h"
#include "foundation/widgets/SlotStateSkeleton.h"
#include "talking/hitmouse/HitMouseUI.h"
#include "talking/minigame/ChooseMiniGameTalkingUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/rooms/BedRoomUI.h"
#include "talking/screen/TalkingUI.h"
#include "talking/screen/TimingModeTalking.h"
#include "talking/shop/ShopTalkingUI.h"
#include "talking/voice/MicroTalkingManager.h"

namespace wk {
namespace {

/// Shown, and not on its way out.
bool IsUp(const UIBase& screen) { return screen.isOpenning && !screen.isHideRunning; }

}  // namespace

void TalkingManager::InitData() {
    // The saved pick is looked up by id and put on before decay starts and the data is updated.
    UpdateMonsterMain(MonsterMainData::Get().WithId(Prefs().GetInt(DataGame::idMainMonsterPick_FBRemote)));
    StartDecay();
    UpdateData();
    // A food file that cannot be read gives an empty list. Each loaded entry then has its sprite
    // filled in again.
    foodTalkingOwersData =
        FoodTalkingOwersData::ReadFile(DataGame::pathFoodTalkingDataSave).value_or(FoodTalkingOwersData{});
    for (FoodTalkingOwer& entry : foodTalkingOwersData.foodTalkingOwers)
        FoodTalkingData::UpdateSpriteInfor(entry.foodTalkingInfor);
}

void TalkingManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        UpdateData();
    } else {
        // Written whenever focus is lost, since the app may be ended in the background without
        // Hide being called.
        FoodTalkingOwersData::WriteFile(foodTalkingOwersData);
        isSetedDataAfterOutGame = false;
    }
}

void TalkingManager::Enter(StatusTalking room) {
    // Stored first, because Show reads it when the screen opens.
    statusTalkingStartIn = room;
    talkingUI->ShowWhenClosed();
}

void TalkingManager::Show() {
    talkingEnviromentsObject->SetActive(true);
    SetStateStartIn(statusTalkingStartIn);
    timingModeTalking->node().SetActive(true);
    PlayOnController& audioAds = PlayOnController::Instance();
    // These two subscriptions last until Hide removes them, so Show and Hide must come in pairs.
    audioAds.callbackStartShow.Add(this, &TalkingManager::StateOffMicroTalkingManagerWithAudioAds);
    audioAds.callbackEndShow.Add(this, &TalkingManager::StateOnMicroTalkingManagerWithAudioAds);
}

void TalkingManager::Hide() {
    talkingEnviromentsObject->SetActive(false);
    FoodTalkingOwersData::WriteFile(foodTalkingOwersData);
    // The bedroom's switch must not leave the light off for the next visit.
    TurnLightOn();
    PlayOnController::Instance().callbackStartShow.Remove(this);
    PlayOnController::Instance().callbackEndShow.Remove(this);
}

void TalkingManager::SetStateStartIn(StatusTalking room) {
    statusTalking = room;
    talkingUI->SelectStatus(room);
}

void TalkingManager::UpdateRoom(StatusTalking room) {
    // Every change of room starts lit, even one into the bedroom.
    TurnLightOn();
    statusTalking = room;
    // One room matches, so one background shows and the other three are hidden.
    livingBGObject->SetActive(room == StatusTalking::Game);
    kitchenBGObject->SetActive(room == StatusTalking::Food);
    bathBGObject->SetActive(room == StatusTalking::Toilet);
    bedBGObject->SetActive(room == StatusTalking::Sleep);

    const Vec2 place = room == StatusTalking::Toilet  ? posYBathRoom
                       : room == StatusTalking::Sleep ? posYBedRoom
                                                      : posYOthersRoom;
    // Only the height follows the screen's scale; x is used as it is.
    skeletonAnimation->node().position = {place.x, place.y * Scaler()};

    UpStateMicroTalkingManager(!isDontTalking());
    if (!isDontTalking()) ResetHandleTalking();
}

void TalkingManager::UpdateMonsterMain(const MonsterMainInfor& monster) {
    monsterMainInfor = monster;
    monster.ApplyTo(*skeletonAnimation);
    // Set again to its present value, so that the slot state is applied to the skeleton that the
    // monster has just changed.
    slotStateSkeleton->SetState(slotStateSkeleton->isOn);
    if (node().IsShown()) SetStateIdle();
}

void TalkingManager::UpStateMicroTalkingManager(bool isOn) {
    if (!IsOpen()) return;
    // The pet returns to idle even when the microphone is being turned off.
    SetStateIdle();
    // Whoever turns it on, the microphone stays closed where the pet cannot listen.
    talkingUI->microTalkingManager->node().SetActive(isOn && MayListen());
}

bool TalkingManager::MayListen() const {
    const MiniGameInTalkingManager& games = *miniGameInTalkingManager;
    const GameManager& game = Game();
    // Each of these is read without a null check, so all must be set before the microphone is
    // asked for.
    const UIBase* const covers[] = {askWaitPlayTalkingPopup,
                                    shopTalkingUI,
                                    game.earnCoinsPopup,
                                    game.notificationPopup,
                                    game.questNotificationPopup,
                                    games.chooseMiniGameTalkingUI,
                                    games.hitMouseUI,
                                    games.askQuitPopup};
    // A screen on its way out no longer counts, so one that is hiding can ask for the microphone
    // from its own Hide.
    const bool isCovered = std::ranges::any_of(covers, [](const UIBase* cover) { return IsUp(*cover); });
    return !isCovered && !isPlayingGame && !isPlayingItemGame && !isDontTalking();
}

/// The bedroom answers by waking the pet.
void TalkingManager::TurnLightOn() { talkingUI->bedRoomUI->toggleTurnShadowButton->SetStateWithoutClick(false); }

}  // namespace wk
