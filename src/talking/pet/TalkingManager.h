#pragma once

#include <deque>
#include <vector>

#include "data/MonsterMainData.h"
#include "engine/scene/Node.h"
#include "engine/scene/Singleton.h"
#include "foundation/DataGame.h"
#include "talking/food/FoodTalkingOwersData.h"
#include "talking/pet/PetNumber.h"
#include "talking/pet/StatusTalking.h"

namespace wk {

class AskWaitPlayTalkingPopup;
class BubbleInTalking;
class MiniGameInTalkingManager;
class ShopTalkingUI;
class ShowerController;
class SkeletonAnimation;
class SlotStateSkeleton;
class SoapController;
class TalkingUI;
class TimingModeTalking;
class UnlockTalkingPopup;

/// The talking pet. It lives for the whole run, so its needs also fall while another mode is played.
/// The numbers are in TalkingManagerNeeds.cpp, and what the pet does in TalkingManagerReactions.cpp.
class TalkingManager : public Singleton<TalkingManager> {
public:
    static constexpr int angryUpWhenDamageNumber = 15;
    static constexpr int countGameUpWhenPlayingItemGame = 3;
    static constexpr int countGameUpWhenPlayingGame = 30;
    static constexpr int countSleepUpWhenSeep = 3;
    static constexpr int coinGetWhenStatusMax = 1;
    static constexpr int percentDownShowDirty = 40;
    static constexpr int numberAngrySecondDownOne = 1;
    static constexpr int numberGameSecondDownOne = 45;
    static constexpr int numberFoodSecondDownOne = 18;
    static constexpr int numberToiletSecondDownOne = 18;
    static constexpr int numberSleepSecondDownOne = 30;
    static constexpr int kFirstSleepNumber = 45;
    static constexpr int kAngerOfCrying = 45;
    static constexpr int kAngerOfNoSleep = 60;

    TalkingUI* talkingUI = nullptr;
    ShopTalkingUI* shopTalkingUI = nullptr;
    AskWaitPlayTalkingPopup* askWaitPlayTalkingPopup = nullptr;
    MiniGameInTalkingManager* miniGameInTalkingManager = nullptr;
    UnlockTalkingPopup* unlockTalkingPopup = nullptr;

    /// The pet's world, on exactly while the mode is open.
    Node* talkingEnviromentsObject = nullptr;
    Node* livingBGObject = nullptr;
    Node* kitchenBGObject = nullptr;
    Node* bathBGObject = nullptr;
    Node* bedBGObject = nullptr;
    Node* windowsSleepOffObject = nullptr;
    Node* windowsSleepOnObject = nullptr;
    SkeletonAnimation* skeletonAnimation = nullptr;
    SlotStateSkeleton* slotStateSkeleton = nullptr;
    Vec2 posYOthersRoom;
    Vec2 posYBathRoom;
    Vec2 posYBedRoom;
    Node* colliderMouth = nullptr;
    SoapController* soapController = nullptr;
    ShowerController* showerController = nullptr;
    /// On while the mode is open, and on through its mini games.
    TimingModeTalking* timingModeTalking = nullptr;
    std::vector<BubbleInTalking*> bubbleInTalkings;
    /// Oldest first.
    std::deque<BubbleInTalking*> bubbleShowInTalkings;
    Node* audioAdsRectTransform = nullptr;

    StatusTalking statusTalking = StatusTalking::Game;
    /// Set by whoever opens the pet screen.
    StatusTalking statusTalkingStartIn = StatusTalking::Game;
    MonsterMainInfor monsterMainInfor;
    FoodTalkingOwersData foodTalkingOwersData;

    PetNumber gameNumber{DataGame::gameNumber, numberGameSecondDownOne};
    PetNumber foodNumber{DataGame::foodNumber, numberFoodSecondDownOne};
    PetNumber toiletNumber{DataGame::toiletNumber, numberToiletSecondDownOne};
    PetNumber sleepNumber{DataGame::sleepNumber, numberSleepSecondDownOne, kFirstSleepNumber};
    PetNumber angryNumber{DataGame::angryNumber, numberAngrySecondDownOne};

    bool isDamage = false;
    bool isSleeping = false;
    bool isCrying = false;
    bool isShowering = false;
    bool isEating = false;
    /// Celebrating a full gauge.
    bool isStateFulling = false;
    /// The ball has been picked up since the game room opened.
    bool isPlayingItemGame = false;
    bool isPlayingGame = false;
    bool isTalking = false;
    /// The pet has cried on this climb of its anger.
    bool isSetedAnim45 = false;

    /// Raised with `isDirtyShow`, `isHungry` and `isSleepless`.
    Event<bool> stateToiletCallback, stateFoodCallback, stateSleeplessCallback;

    bool isHungry() const { return foodNumber.Value() == 0; }
    bool isDirtyShow() const { return toiletNumber.Value() <= percentDownShowDirty; }
    bool isSleepless() const { return sleepNumber.Value() <= 0; }
    bool isDontTalking() const {
        return statusTalking == StatusTalking::Toilet || statusTalking == StatusTalking::Sleep;
    }
    bool isStopAllHandle() const { return isCrying || isEating || isStateFulling || isShowering; }
    bool IsOpen() const { return talkingEnviromentsObject->IsShown(); }

    // The world's side of the pet screen.
    /// Opens the pet screen in that room.
    void Enter(StatusTalking room);
    void Show();
    void Hide();
    void SetStateStartIn(StatusTalking room);
    void UpdateRoom(StatusTalking room);
    void UpdateMonsterMain(const MonsterMainInfor& monster);
    /// Switches the voice listener, while the mode is open. It stays off while `MayListen` is false.
    void UpStateMicroTalkingManager(bool isOn);

    // The numbers.
    /// Reads them again, takes off the time away once per absence, and redraws everything.
    void UpdateData();
    void UpGameStatusWithPlayGame() { RaiseByActivity(StatusTalking::Game, countGameUpWhenPlayingGame); }
    void UpGameStatusWithPlayItemGame() { RaiseByActivity(StatusTalking::Game, countGameUpWhenPlayingItemGame); }
    void UpSleepStatus() { RaiseByActivity(StatusTalking::Sleep, countSleepUpWhenSeep); }
    void UpdateAllNumberStatus(const FoodTalkingInfor& item);
    void ResetNumberAngry();
    void ShowStateWithAskWaitPlayTalking();

    // What the pet does.
    void SetStateIdle();
    void SetStatePrepareEat();
    /// These two run `stop` when the pet is cut off later, or at once when it refuses; they then return false.
    bool SetStateListening(Callback stop);
    bool SetStateTalking(Callback stop);
    void ResetHandleTalking();
    void SetStateFullStatus();
    void MonsterDamage();
    void EatFood(const FoodTalkingInfor& item);
    void SleepOn();
    void SleepOff();
    void ShowBubble(BubbleInTalking& bubble);
    /// The wash.
    void HideAllBubble();

protected:
    void Awake() override { InitData(); }
    void OnApplicationFocus(bool hasFocus) override;

private:
    void InitData();
    void TurnLightOn();
    void StateOffMicroTalkingManagerWithAudioAds() { UpStateMicroTalkingManager(false); }
    void StateOnMicroTalkingManagerWithAudioAds() { UpStateMicroTalkingManager(true); }
    /// No popup covers the pet, no game is on, and the room is one where it listens.
    bool MayListen() const;

    PetNumber& NeedOf(StatusTalking room);
    void StartDecay();
    void ApplyTimeAway();
    void ReduceGameStatus();
    void ReduceFoodStatus() { ReduceNeed(StatusTalking::Food); }
    void ReduceToiletStatus() { ReduceNeed(StatusTalking::Toilet); }
    void ReduceSleepStatus() { ReduceNeed(StatusTalking::Sleep); }
    void ReduceAngryStatus();
    void ReduceNeed(StatusTalking room);
    void RaiseByActivity(StatusTalking room, int amount);
    void RaiseNeed(StatusTalking room, int amount);
    void ApplyAngerOf(const FoodTalkingInfor& item);
    void AnnounceNeed(StatusTalking room);
    void DrawAnger();
    void PayFullNeed(StatusTalking room);
    void KeepPantry(FoodTalkingType eaten);
    void PayFullAnger();

    bool IsOccupied() const { return isStopAllHandle() || isDamage || isSleeping; }
    bool CanConverse() const;
    bool MustCry() const;
    void Loop(std::string_view animation);
    void Rest();
    void SetAsleep(bool isAsleep);
    Routine PlayOnce(std::string animation);
    Routine HitReaction();
    Routine HandleCry();
    Routine CryOverItem(bool isToxic);
    Routine EatingHandleCoroutine(FoodTalkingInfor item);
    Routine Faint();
    Routine BreatheFire();

    Callback callbackStopTalking;
    bool isSetedDataAfterOutGame = false;
    int numberDamageAnim = 0;
};

}  // namespace wk
