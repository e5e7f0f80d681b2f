/*
 * Runs the smash mode from its opening to the knock-out and the way out. Show switches on the
 * scene, the second counter and the UI, then loads the monster and clears its marks and the traps.
 * ShowComplete ends the round and, after a short input block, opens the final popup. Hide closes
 * the mode from whatever stage it has reached. Traps go through ShowTrap and HideTrap, which keep
 * the node, the button highlight and trapCurrent in step, with one trap out at a time.
 */
#include "battle/smash/SmashManager.h"

#include "battle/smash/AskSmashPopup.h"
#include "battle/smash/CompleteSmashPopup.h"
#include "battle/smash/ItemSmash.h"
#include "battle/smash/SmashUI.h"
#include "battle/smash/ragdoll/CharacterRagdoll.h"
#include "battle/smash/traps/DragPointFingerRigibody2d.h"
#include "battle/smash/traps/GManControll.h"
#include "battle/smash/traps/SawTrapControll.h"
#include "battle/smash/traps/StickTrapControll.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/Animator.h"
#include "foundation/Shortcuts.h"
#include "foundation/timing/CoroutineEverywhere.h"
#include "foundation/timing/TimingManager.h"
#include "foundation/timing/TimingPlayMode.h"
#include "foundation/tutorial/TutorialManager.h"

namespace wk {
namespace {

constexpr Vec2 kTrapStart{1.5f, 3};
constexpr float kTutorialDelay = 0.7f;
constexpr float kTutorialHandSpeed = 6;
constexpr float kKnockOutDelay = 0.3f;
constexpr float kOverlayFadeSeconds = 0.15f;
constexpr char kModeName[] = "SMASH";

void FadeIn(Sprite& overlay) {
    // The overlay may still have full alpha from an earlier fade, so it is made clear before it
    // fades in.
    overlay.SetEnabled(true);
    overlay.color.a = 0;
    Tweens::Fade(overlay, 1, kOverlayFadeSeconds);
}

}  // namespace

void SmashManager::Show(MonsterRef monsterData) {
    smashEnviromentsObject->SetActive(true);
    TimingManager& timing = TimingManager::Instance();
    // Removing first keeps a second Show without a Hide between from registering the callback
    // twice and counting each second double.
    timing.callbackNextSecond.Remove(this);
    timing.callbackNextSecond.Add(this, &SmashManager::CallbackPlayingMode);
    isOpenning = true;
    LogEvent(DataGame::fbCLICK_SMASH);
    smashUI->ShowWhenClosed();
    SetStateTouchs(true);

    if (!monsterData) {
        characterManager->ShowRandomAllPartOwner();
        monsterData = characterManager->monsterData;
    }
    characterManager->HandleShowSmash(std::move(monsterData));
    characterRagdoll->Reload();
    SetMaterialOfCharacterDefault();
    HideAllTrap();

    coffinAnimator->Play("Idle");
    PlayMusic(Clips().gameplayMusicAudioClip);
}

void SmashManager::ShowTutorial() {
    if (Flag(DataGame::isDoneDraggingMonsterInSmashTutorial)) return;
    // Input stays blocked through the delay, and StartTutorial releases it as its first step.
    BlockInput(true);
    Tweens::Delay(*this, kTutorialDelay, [this] { StartTutorial(); });
}

void SmashManager::StartTutorial() {
    BlockInput(false);
    TutorialManager& tutorial = *Game().tutorialManager;
    tutorial.ShowDragObjectsTo(characterRagdoll->GetPointCenter(), pointsDraggingTutorial, false, kTutorialHandSpeed);
    tutorial.SetInActiveIgnoreTouch();
    // The hand stays until the monster is off its feet or the player taps a trap button or home,
    // which sets clickUi. Only then is the tutorial stored as done, so a run that ends before
    // either will show it again.
    CoroutineEverywhere::Instance().WaitingWithCondition(
        [this] { return !characterRagdoll->isStandUp || smashUI->clickUi; },
        [&tutorial] {
            Prefs().SetInt(DataGame::isDoneDraggingMonsterInSmashTutorial, 1);
            tutorial.HideHand();
        });
}

void SmashManager::Hide() {
    // A killed delay never runs its callback, which is what would have released the input. Leaving
    // during the knock-out delay therefore has to release it here, and the check must come before
    // the Kill.
    if (knockOutDelay_.IsActive()) BlockInput(false);
    knockOutDelay_.Kill();
    smashEnviromentsObject->SetActive(false);
    // Find can give null, in which case there is no counter to leave.
    if (TimingManager* timing = TimingManager::Find()) timing->callbackNextSecond.Remove(this);
    isOpenning = false;
    smashUI->Hide();
    // Both popups ignore a Hide while they are not open, so no check is needed here.
    askSmashPopup->Hide();
    completeSmashPopup->Hide();
    SetMaterialOfCharacterDefault();
}

void SmashManager::ShowComplete() {
    // The knock-out can come while the question is still up, so that popup goes first.
    askSmashPopup->Hide();
    SetStateTouchs(false);
    PlayMusic(Clips().smashCompleteMusicAudioClip);
    coffinAnimator->Play("Show");
    BlockInput(true);
    // The handle is kept so that Hide can cancel the popup if the mode closes within these 0.3
    // seconds.
    knockOutDelay_ = Tweens::Delay(*this, kKnockOutDelay, [this] {
        BlockInput(false);
        completeSmashPopup->Show();
    });
}

void SmashManager::CallbackPlayingMode() { CountSecondInMode(secondInMode, kModeName); }

Node& SmashManager::NodeOf(TrapName trap) const {
    // The array must follow the numeric order of TrapName, because the trap's value is the index.
    // A value outside it makes at() throw.
    const std::array<Component*, kTraps.size()> traps{stickTrapControll, sawTrapControll, gManControll};
    return traps.at(static_cast<std::size_t>(trap))->node();
}

void SmashManager::ShowTrap(TrapName trap) {
    // Runs ahead of the knock-out check, so even a refused call leaves all traps put away.
    HideAllTrap();
    // The video that unlocks a trap may end after the knock-out.
    if (isDead) return;
    NodeOf(trap).SetWorldPosition(kTrapStart);
    // The stick's drag point is reset after the move to the start position and before the node
    // becomes active.
    if (trap == TrapName::Stick) stickTrapControll->dragPointFingerRigibody2D->Reload();
    NodeOf(trap).SetActive(true);
    smashUI->ItemOf(trap).SetUsing();
    trapCurrent = trap;
}

void SmashManager::HideTrap(TrapName trap) {
    // Cleared whichever trap is named, so whoever needs the current trap later must call
    // SaveTrapUsing before hiding.
    trapCurrent = TrapName::None;
    smashUI->ItemOf(trap).UnUsing();
    NodeOf(trap).SetActive(false);
}

void SmashManager::HideAllTrap() {
    for (const TrapName trap : kTraps) HideTrap(trap);
}

void SmashManager::ShowTrapAfterShowAskPopup() {
    // With no trap out when the question came up, there is nothing to restore.
    if (trapSave_ != TrapName::None) ShowTrap(trapSave_);
}

void SmashManager::SetStateTouchs(bool isOn) {
    for (Node* touchObject : touchObjects) touchObject->SetActive(isOn);
}

void SmashManager::SetMaterialOfCharacterDefault() {
    for (const MaterialChangeState& piece : materialChangeStates) piece.SetDefault();
    // The bumps and both overlays are switched off here as well, since the looks of the separate
    // pieces do not cover them.
    for (Node* bump : uDauObjects) bump->SetActive(false);
    dirtyHeadObject->SetEnabled(false);
    bloodHeadObject->SetEnabled(false);
}

void SmashManager::SetMaterialOfCharacterDirty() {
    for (const MaterialChangeState& piece : materialChangeStates) piece.SetDirty();
    FadeIn(*dirtyHeadObject);
}

void SmashManager::SetMaterialOfCharacterBlood() {
    for (const MaterialChangeState& piece : materialChangeStates) piece.SetBlood();
    // The dirt overlay is not switched off here, so it stays beneath or beside the blood until
    // SetMaterialOfCharacterDefault clears both.
    FadeIn(*bloodHeadObject);
}

}  // namespace wk
