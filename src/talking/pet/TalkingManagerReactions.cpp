/*
 * Plays what the pet does: idling, talking, being hit, crying, eating, sleeping and being washed.
 * Longer reactions are routines or delayed calls that raise a flag, block the input, wait for a
 * sound or animation, and then undo both. Those flags are the shared state: SetStateIdle and
 * CanConverse refuse while one is up, and the timers of the needs pause for most of them. A
 * reaction therefore has to lower its own flag before it asks for the idle animation. Hits and
 * items raise the anger, and MustCry decides whether a cry follows.
 */
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Tween.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "progression/missions/DailyMissionPopup.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/pet/PetAnimation.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/BedRoomUI.h"
#include "talking/rooms/BubbleInTalking.h"
#include "talking/screen/TalkingUI.h"

namespace wk {
namespace {

constexpr float kCelebrationSeconds = 2;
constexpr float kDazedSeconds = 1;
constexpr float kWashSeconds = 1;
constexpr float kSleepRaisePeriod = 3;
// SleepOn starts the timer and SleepOff cancels it by this same name.
constexpr char kSleepTimer[] = "UpSleepStatus";
constexpr std::size_t kMostBubbles = 17;
constexpr float kFirstBlackout = 0.03f;
constexpr float kBetweenBlackouts = 0.05f;
constexpr float kSecondBlackout = 0.06f;

/// How an item goes down.
struct Mouthful {
    const char* animation;
    AudioClip sound;
    float soundDelay;
};

Mouthful MouthfulOf(FoodTalkingType type) {
    const AudioClip& gulp = Clips().uongBinhThuocAudioClip;
    switch (type) {
        case FoodTalkingType::Grimace: return {PetAnimation::kDrinkShake, gulp, 0.2f};
        case FoodTalkingType::Toxic: return {PetAnimation::kDrinkToxic, gulp, 0.5f};
        case FoodTalkingType::Energy: return {PetAnimation::kDrinkEnergy, gulp, 0.5f};
        case FoodTalkingType::Sleep: return {PetAnimation::kDrinkSleep, gulp, 0.5f};
        // Chili also comes here: it is eaten like ordinary food, and the fire follows in
        // EatingHandleCoroutine.
        default: return {PetAnimation::kEat, Clips().eatingAudioClip, 0};
    }
}

/// Also ends when someone stops the sound, since the input blocker hangs on it.
Routine PlayToEnd(AudioClip clip, float delay = 0) {
    // The clip is taken by value so that the coroutine keeps its own copy while it is suspended.
    const AudioPlayer* player = Audio().PlayOneShotReturnRef(clip, 1, delay);
    co_await Until([&] { return !player->IsBusyWith(clip); });
}

int OneOrTwo() { return Random::Range(1, 3); }

}  // namespace

// No flag is checked here, so a caller can replace whatever is playing.
void TalkingManager::Loop(std::string_view animation) { skeletonAnimation->SetAnimation(animation, true); }

Routine TalkingManager::PlayOnce(std::string animation) {
    // A hidden skeleton would never reach the end.
    if (IsOpen()) co_await skeletonAnimation->SetAnimation(animation, false).Done();
}

void TalkingManager::SetStateIdle() {
    // When refused, isTalking and the current animation stay as they are.
    if (IsOccupied()) return;
    isTalking = false;
    // An idle loop that is already running is kept, so repeated calls do not restart it.
    if (skeletonAnimation->AnimationName().find("Idle") != std::string_view::npos) return;
    Loop(PetAnimation::kIdle + std::to_string(OneOrTwo()));
}

void TalkingManager::Rest() {
    // SetStateIdle refuses while the pet sleeps, so the sleeping loop has to be chosen here.
    if (isSleeping) {
        Loop(PetAnimation::kSleep);
    } else {
        SetStateIdle();
    }
}

void TalkingManager::SetStatePrepareEat() { Loop(PetAnimation::kOpenMouth); }

bool TalkingManager::CanConverse() const {
    return !IsOccupied() && !isDontTalking() && !isPlayingItemGame && !isPlayingGame;
}

bool TalkingManager::SetStateListening(Callback stop) {
    if (!CanConverse()) {
        Call(stop);
        return false;
    }
    callbackStopTalking = std::move(stop);
    // Listening clears the flag, so SetStateTalking can follow it directly. A second talk is
    // refused until the pet has listened or idled.
    isTalking = false;
    Loop(PetAnimation::kListen);
    return true;
}

bool TalkingManager::SetStateTalking(Callback stop) {
    if (!CanConverse() || isTalking) {
        Call(stop);
        return false;
    }
    callbackStopTalking = std::move(stop);
    isTalking = true;
    Loop(PetAnimation::kTalk);
    return true;
}

void TalkingManager::ResetHandleTalking() {
    if (!TalkingUI::isShowMicroManager()) return;
    // The idle animation comes before the callback, so that a new state set by the callback is not
    // overwritten.
    SetStateIdle();
    CallOnce(callbackStopTalking);
}

void TalkingManager::SetStateFullStatus() {
    if (isStateFulling || isCrying) return;
    isStateFulling = true;
    BlockInput(true);
    Loop(PetAnimation::kDance);
    Tweens::Delay(*this, kCelebrationSeconds, [this] {
        Surroundings::OfferConsent();
        // The flag has to fall before SetStateIdle, which would otherwise refuse and leave the pet
        // dancing.
        isStateFulling = false;
        SetStateIdle();
        BlockInput(false);
    });
}

void TalkingManager::MonsterDamage() {
    if (isDamage || isStopAllHandle()) return;
    {
        // The anger that becomes full and its coins reach the file together.
        const Preferences::SaveTogether together(Prefs());
        // From zero, three hits with no tick between them give 15, 30 and 45, and the third makes
        // MustCry true. The block ends before the routine starts, so the save does not wait for
        // the animation.
        if (angryNumber.Add(angryUpWhenDamageNumber)) PayFullAnger();
    }
    DrawAnger();
    StartRoutine(HitReaction());
}

Routine TalkingManager::HitReaction() {
    isDamage = true;
    BlockInput(true);
    // The first hit picks 1 or 2 at random and later ones alternate: 1 % 2 + 1 is 2, and 2 % 2 + 1
    // is 1.
    numberDamageAnim = numberDamageAnim == 0 ? OneOrTwo() : numberDamageAnim % 2 + 1;
    PlaySound(Clips().danhMonsterAudioClip);
    const std::string hit = PetAnimation::kHit + std::to_string(numberDamageAnim);
    co_await PlayOnce(hit);

    // The mode may have been closed during the hit, so it is asked again. A closed one gets
    // neither the cry nor the daze.
    if (IsOpen() && MustCry()) {
        co_await HandleCry();
    } else if (IsOpen()) {
        Loop(PetAnimation::kDazed);
        co_await Seconds(kDazedSeconds);
    }

    isDamage = false;
    // An anger of 60 wakes the pet, and at 59 it sleeps on. BedRoomUI::SwitchLight uses the same
    // limit to refuse sleep, so the two must agree.
    if (isSleeping && angryNumber.Value() >= kAngerOfNoSleep) {
        TurnLightOn();
    } else {
        Rest();
    }
    BlockInput(false);
}

bool TalkingManager::MustCry() const {
    // A full anger makes the pet cry whatever the flag says. Below that it cries once per climb:
    // at 45 it cries, and at 60 it does not cry again.
    return angryNumber.IsFull() || (angryNumber.Value() >= kAngerOfCrying && !isSetedAnim45);
}

Routine TalkingManager::HandleCry() {
    // This is read before the wait, so the ending fits the anger that started the cry. The
    // animation that follows is left to the caller.
    const bool isFurious = angryNumber.IsFull();
    if (!isFurious) isSetedAnim45 = true;
    isCrying = true;
    BlockInput(true);
    Loop(PetAnimation::kCry);
    co_await PlayToEnd(Clips().cryingAudioClip);
    BlockInput(false);
    isCrying = false;
    if (!isFurious) co_return;
    // The time is stored even if the mode was closed during the cry. Only the popup needs it open.
    GetSetTimeSave::SetTime(DataGame::dateTimeWaitPlayTalking);
    if (IsOpen()) askWaitPlayTalkingPopup->Show();
}

Routine TalkingManager::CryOverItem(bool isToxic) {
    co_await HandleCry();
    if (isToxic) {
        Loop(PetAnimation::kQueasy);
    } else {
        SetStateIdle();
    }
}

void TalkingManager::EatFood(const FoodTalkingInfor& item) { StartRoutine(EatingHandleCoroutine(item)); }

// The item is copied because the caller's reference may be gone when the routine resumes.
Routine TalkingManager::EatingHandleCoroutine(FoodTalkingInfor item) {
    const FoodTalkingType type = item.foodTalkingType;
    Game().dailyMissionPopup->AddFeedYourMonster(1);
    if (type == FoodTalkingType::Energy) Game().dailyMissionPopup->AddDrinkMaxEnergy(1);
    BlockInput(true);
    isEating = true;

    const Mouthful mouthful = MouthfulOf(type);
    Loop(mouthful.animation);
    co_await PlayToEnd(mouthful.sound, mouthful.soundDelay);
    if (type == FoodTalkingType::Grimace) co_await Faint();
    if (type == FoodTalkingType::Chili) co_await BreatheFire();

    BlockInput(false);
    isEating = false;
    // The toxic drink stays at its lips until the cry takes over.
    if (type != FoodTalkingType::Toxic) SetStateIdle();
    // The effects come after the mouthful, with isEating already down, so a cry or dance they
    // start is the last animation set here.
    UpdateAllNumberStatus(item);
}

Routine TalkingManager::Faint() {
    Node& black = *talkingUI->blackPanel;
    black.SetActive(true);
    co_await Seconds(kFirstBlackout);
    black.SetActive(false);
    co_await Seconds(kBetweenBlackouts);
    black.SetActive(true);
    // The pose changes while the second blackout covers the screen. The flicker is 0.03 seconds
    // dark, 0.05 light and 0.06 dark.
    Loop(PetAnimation::kFaint);
    co_await Seconds(kSecondBlackout);
    black.SetActive(false);
    co_await PlayToEnd(Clips().uongKemVaDoiTrangThaiAudioClip);
}

Routine TalkingManager::BreatheFire() {
    const AudioClip& sound = Clips().eatChiliAudioClip;
    AudioPlayer* player = Audio().PlayOneShotReturnRef(sound);
    const std::string animation = PetAnimation::kChili;
    co_await PlayOnce(animation);
    // The roar ends with the animation, or at once if the mode is closed. The check spares a
    // player that has moved on to another clip.
    if (player->IsBusyWith(sound)) player->Stop();
}

void TalkingManager::SleepOn() {
    // A second call would otherwise start a second timer. Each tick adds 3 points every 3 seconds
    // while the decay takes 1 every 30, so half a minute of undisturbed sleep gains 29, short of a
    // full gauge.
    if (isSleeping) return;
    SetAsleep(true);
    InvokeRepeating(kSleepTimer, kSleepRaisePeriod, kSleepRaisePeriod, [this] { UpSleepStatus(); });
}

void TalkingManager::SleepOff() {
    if (!isSleeping) return;
    SetAsleep(false);
    CancelInvoke(kSleepTimer);
}

void TalkingManager::SetAsleep(bool isAsleep) {
    // Rest reads this flag, so it has to be set first.
    isSleeping = isAsleep;
    talkingUI->bedRoomUI->SetTurnShadowInBedRoom(isAsleep);
    windowsSleepOnObject->SetActive(isAsleep);
    windowsSleepOffObject->SetActive(!isAsleep);
    Rest();
    if (bedBGObject->IsShown()) PlaySound(Clips().lampSwitchAudioClip);
}

void TalkingManager::ShowBubble(BubbleInTalking& bubble) {
    bubbleShowInTalkings.push_back(&bubble);
    // The 18th bubble pushes out the oldest.
    if (bubbleShowInTalkings.size() <= kMostBubbles) return;
    bubbleShowInTalkings.front()->Hide();
    bubbleShowInTalkings.pop_front();
}

void TalkingManager::HideAllBubble() {
    // Without foam there is no wash, so holding the shower over a clean pet earns nothing.
    if (bubbleShowInTalkings.empty()) return;
    isShowering = true;
    for (BubbleInTalking* bubble : std::exchange(bubbleShowInTalkings, {})) bubble->FadeHide();
    // The gauge fills at once, but the dance and the coin wait for the wash to end, so the result
    // is kept for them.
    const bool isNewlyFull = toiletNumber.Set(PetNumber::kFull);
    AnnounceNeed(StatusTalking::Toilet);
    BlockInput(true);
    Game().dailyMissionPopup->AddCleanYourMonster(1);
    Tweens::Delay(*this, kWashSeconds, [this, isNewlyFull] {
        BlockInput(false);
        SetStateFullStatus();
        if (isNewlyFull) PayFullNeed(StatusTalking::Toilet);
        // This falls only after the dance has raised its own flag, which leaves no gap in which a
        // timer could lower the need.
        isShowering = false;
    });
}

}  // namespace wk
