/*
 * Keeps the pet's four room needs and its anger: loads them, wears them down, raises them and
 * shows the result. Repeating timers take points off, while play, sleep and eaten items add them
 * through RaiseNeed and ApplyAngerOf. After a change, AnnounceNeed redraws the room's tab and
 * tells the listeners, and DrawAnger redraws the anger line. A gauge that has just become full
 * pays a coin. The flags behind isStopAllHandle, set by the pet's reactions, hold the timers back.
 */
#include "dressup/album/AlbumManager.h"
#include "engine/store/Preferences.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/widgets/SlotStateSkeleton.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/BubbleInTalking.h"
#include "talking/screen/FeelingLine.h"
#include "talking/screen/StatusElementUI.h"
#include "talking/screen/TalkingUI.h"

namespace wk {
namespace {

/// A longer absence is taken for a stamp that was never written.
constexpr double kLongestDaysAway = 365;
constexpr Vec2 kCoinOverTab{0, 1};
constexpr Vec2 kCoinBesideAngerLine{0.5f, 0};

void PayCoinAt(TalkingUI& screen, const Node& place, Vec2 offset) {
    Game().AddValueCoin(TalkingManager::coinGetWhenStatusMax, GameManager::kCoinSeconds, true);
    screen.ShowFXCoinAdd(TalkingManager::coinGetWhenStatusMax, place.WorldPosition(), offset);
}

}  // namespace

PetNumber& TalkingManager::NeedOf(StatusTalking room) {
    switch (room) {
        case StatusTalking::Game: return gameNumber;
        case StatusTalking::Food: return foodNumber;
        case StatusTalking::Toilet: return toiletNumber;
        case StatusTalking::Sleep: break;
    }
    return sleepNumber;
}

void TalkingManager::StartDecay() {
    // The period serves as both the first delay and the interval. The inner lambda copies the
    // member pointer, because the parameters of `every` are gone by the time a tick comes.
    const auto every = [this](const PetNumber& number, void (TalkingManager::*reduce)()) {
        InvokeRepeating("Reduce", number.Period(), number.Period(), [this, reduce] { (this->*reduce)(); });
    };
    every(angryNumber, &TalkingManager::ReduceAngryStatus);
    every(gameNumber, &TalkingManager::ReduceGameStatus);
    every(foodNumber, &TalkingManager::ReduceFoodStatus);
    every(toiletNumber, &TalkingManager::ReduceToiletStatus);
    every(sleepNumber, &TalkingManager::ReduceSleepStatus);
}

void TalkingManager::UpdateData() {
    angryNumber.Load();
    for (const StatusTalking room : kAllRooms) NeedOf(room).Load();
    // The numbers must be loaded first, since the time away is taken off them. The flag goes up
    // even if the absence is then rejected, so the next call does not try it again while the flag
    // stays up.
    if (!std::exchange(isSetedDataAfterOutGame, true)) ApplyTimeAway();

    DrawAnger();
    for (const StatusTalking room : kAllRooms) AnnounceNeed(room);
    bubbleShowInTalkings.clear();
    for (BubbleInTalking* bubble : bubbleInTalkings) bubble->SetInActive();
}

void TalkingManager::ApplyTimeAway() {
    const TimeSpan away = GetSetTimeSave::GetTimeToNow(DataGame::dateTimeOutGame);
    // A clock that was set back gives a negative absence, which changes nothing. Exactly 365 days
    // still counts.
    if (away <= TimeSpan::zero() || TotalDays(away) > kLongestDaysAway) return;
    const auto seconds = static_cast<float>(TotalSeconds(away));
    angryNumber.Elapse(seconds);
    for (const StatusTalking room : kAllRooms) NeedOf(room).Elapse(seconds);
    Prefs().Save();
}

void TalkingManager::ReduceGameStatus() {
    // Play holds this tick back, so what it earns is not worn away meanwhile.
    if (!isPlayingGame && !isPlayingItemGame) ReduceNeed(StatusTalking::Game);
}

void TalkingManager::ReduceNeed(StatusTalking room) {
    // The tick is dropped, not put off, so the pet loses no point for it later. Sleep alone does
    // not stop it.
    if (isStopAllHandle()) return;
    NeedOf(room).Add(-1);
    AnnounceNeed(room);
}

void TalkingManager::ReduceAngryStatus() {
    if (isStopAllHandle() || isDamage || askWaitPlayTalkingPopup->Opening()) return;
    angryNumber.Add(-1);
    // A drop below 45 ends the climb and lets the pet cry at 45 again. From 46, the tick to 45
    // keeps the flag and the tick to 44 clears it.
    if (angryNumber.Value() < kAngerOfCrying) isSetedAnim45 = false;
    DrawAnger();
}

void TalkingManager::RaiseByActivity(StatusTalking room, int amount) {
    // Items call RaiseNeed directly instead, because a cry they have just started would make this
    // guard swallow their other effects.
    if (!isStopAllHandle()) RaiseNeed(room, amount);
}

void TalkingManager::RaiseNeed(StatusTalking room, int amount) {
    if (amount <= 0) return;
    // A need that becomes full and the coins it pays reach the file together.
    const Preferences::SaveTogether together(Prefs());
    PetNumber& need = NeedOf(room);
    const bool isNewlyFull = need.Add(amount);
    AnnounceNeed(room);
    // A need that was already full brings the dance again but no second coin, since Add returns
    // true only for the step to full.
    if (!need.IsFull()) return;
    if (room == StatusTalking::Sleep) TurnLightOn();
    SetStateFullStatus();
    if (isNewlyFull) PayFullNeed(room);
}

void TalkingManager::UpdateAllNumberStatus(const FoodTalkingInfor& item) {
    // A full anger and its coins, too, are saved as one.
    const Preferences::SaveTogether together(Prefs());
    // Other items without anger must stay out of ApplyAngerOf: with the anger already full,
    // MustCry would be true and even plain food would start a cry.
    if (item.angryPercent > 0 || item.foodTalkingType == FoodTalkingType::Energy) ApplyAngerOf(item);
    RaiseNeed(StatusTalking::Food, item.foodPercent);
    RaiseNeed(StatusTalking::Sleep, item.sleepPercent);
    RaiseNeed(StatusTalking::Toilet, item.toiletPercent);
    KeepPantry(item.foodTalkingType);
}

void TalkingManager::KeepPantry(FoodTalkingType eaten) {
    // What was eaten is written with what it did, so that a kill can neither bring it back nor lose its effect.
    FoodTalkingOwersData::WriteFile(foodTalkingOwersData);
    if (eaten == FoodTalkingType::NewMonster) MonstersData::WriteFile(Game().albumManager->monstersData);
}

void TalkingManager::ApplyAngerOf(const FoodTalkingInfor& item) {
    const bool isNewlyFull = angryNumber.Add(item.angryPercent);
    DrawAnger();
    // With an anger of 40, an item of 10 gives 50: the pet cries if it has not yet done so on this
    // climb, but no coin is paid.
    if (MustCry()) StartRoutine(CryOverItem(item.foodTalkingType == FoodTalkingType::Toxic));
    if (!angryNumber.IsFull()) return;
    // A cry that has just begun takes the place of the dance.
    SetStateFullStatus();
    if (isNewlyFull) PayFullAnger();
}

void TalkingManager::ResetNumberAngry() {
    isSetedAnim45 = false;
    // This must be cleared before Rest, because SetStateIdle refuses while the pet counts as hurt.
    isDamage = false;
    angryNumber.Set(0);
    DrawAnger();
    Rest();
}

void TalkingManager::ShowStateWithAskWaitPlayTalking() {
    // The result of Set is dropped, so this way to a full anger pays no coin.
    angryNumber.Set(PetNumber::kFull);
    DrawAnger();
}

void TalkingManager::AnnounceNeed(StatusTalking room) {
    talkingUI->TabOf(room).UpdateProcessing(static_cast<float>(NeedOf(room).Value()));
    // The events are raised on each call, not only when the answer changes, so listeners must bear
    // repeats. The game need has no event.
    if (room == StatusTalking::Food) stateFoodCallback(isHungry());
    if (room == StatusTalking::Sleep) stateSleeplessCallback(isSleepless());
    if (room == StatusTalking::Toilet) {
        slotStateSkeleton->SetState(isDirtyShow());
        stateToiletCallback(isDirtyShow());
    }
}

void TalkingManager::DrawAnger() { talkingUI->UpdateFeelingLineProcessing(static_cast<float>(angryNumber.Value())); }

void TalkingManager::PayFullNeed(StatusTalking room) {
    PayCoinAt(*talkingUI, talkingUI->TabOf(room).node(), kCoinOverTab);
}

void TalkingManager::PayFullAnger() { PayCoinAt(*talkingUI, talkingUI->feelingLine->node(), kCoinBesideAngerLine); }

}  // namespace wk
