/*
 * Keeps the idle home in step with the pet: Show reads its monster, dirt, hunger and lack of
 * sleep, then listens for changes until Hide. The stored hunger and sleep flags choose the
 * animation, feed the income and decide whether the button to the pet is offered. Showed may start
 * a tutorial pointing at that button, and isTeaching_ records that it runs until GoToPet or
 * StopTeaching ends it. Show has to come before Showed, which looks at whether the button is
 * visible.
 */
#include "progression/idle/IdleHomeController.h"

#include <utility>

#include "ads/AdsManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/screen/UIBase.h"
#include "foundation/tutorial/TeachTap.h"
#include "foundation/tutorial/TutorialManager.h"
#include "foundation/widgets/SlotStateSkeleton.h"
#include "progression/idle/ElementButtonBuffHome.h"
#include "talking/pet/TalkingManager.h"

namespace wk {
namespace {

constexpr Vec2 kHandOffset{0.2f, 0};

bool IsPetTaught() { return Flag(DataGame::isCompleteTutorialOpenTalkingMonster); }

}  // namespace

void IdleHomeController::Awake() {
    clickUpDollaButton->onClick.Add(this, &IdleHomeController::Tap);
    OnTap(monsterToTalkingButton, [this] { GoToPet(); });
}

void IdleHomeController::Show() {
    TalkingManager& pet = TalkingManager::Instance();
    UpdateMonsterMain(pet.monsterMainInfor);
    for (auto* buff :
         {bonusCoinElementButtonBuffHomes, bonusSpeedElementButtonBuffHomes, autoClickElementButtonBuffHomes}) {
        buff->SetData();
    }
    UpdateStateToilet(pet.isDirtyShow());
    // The flags are set directly and applied by one call. Going through UpdateStateFood and
    // UpdateStateSleepless would draw nothing when the values happen to match the old ones.
    isStateHungryOld = pet.isHungry();
    isStateSleeplessOld = pet.isSleepless();
    UpdateStateDataWithSleeplessAndHungry();
    pet.stateToiletCallback.Add(this, &IdleHomeController::UpdateStateToilet);
    pet.stateFoodCallback.Add(this, &IdleHomeController::UpdateStateFood);
    pet.stateSleeplessCallback.Add(this, &IdleHomeController::UpdateStateSleepless);
}

void IdleHomeController::Hide() {
    TalkingManager& pet = TalkingManager::Instance();
    for (auto* state : {&pet.stateToiletCallback, &pet.stateFoodCallback, &pet.stateSleeplessCallback})
        state->Remove(this);
    StopTeaching();
    // Done whatever isTeaching_ says, since StopTeaching returns early when that flag is clear.
    Game().tutorialManager->RemoveComponentShowTut(skeletonGraphic->node());
    Game().tutorialManager->RemoveComponentShowTut(monsterToTalkingButton->node());
}

void IdleHomeController::UpdateMonsterMain(const MonsterMainInfor& monster) {
    monsterMainInfor = monster;
    monster.ApplyTo(*skeletonGraphic);
    // Sets the current dirt state once more after ApplyTo has worked on the skeleton, instead of
    // waiting for the pet's next change.
    slotStateSkeleton->SetState(slotStateSkeleton->isOn);
    callbackUpdateMonsterMain(monster);
}

void IdleHomeController::UpdateStateToilet(bool isDirty) { slotStateSkeleton->SetState(isDirty); }

// The new value is stored and compared with the old in one step, so a repeated report does not set
// the animation again.
void IdleHomeController::UpdateStateFood(bool isHungry) {
    if (std::exchange(isStateHungryOld, isHungry) != isHungry) UpdateStateDataWithSleeplessAndHungry();
}

void IdleHomeController::UpdateStateSleepless(bool isSleepless) {
    if (std::exchange(isStateSleeplessOld, isSleepless) != isSleepless) UpdateStateDataWithSleeplessAndHungry();
}

// Hunger outranks lack of sleep: with both set, the animation is "Idle_Home". The notice appears
// for either, but the button to the pet only for hunger, so the tutorial's hand has to go as soon
// as hunger ends.
void IdleHomeController::UpdateStateDataWithSleeplessAndHungry() {
    const char* dance = isStateSleeplessOld ? "Dance_Cham" : "Dance";
    skeletonGraphic->SetAnimation(isStateHungryOld ? "Idle_Home" : dance, true);
    UpdateDollaUpOneSecond();
    for (auto* buff :
         {bonusCoinElementButtonBuffHomes, bonusSpeedElementButtonBuffHomes, autoClickElementButtonBuffHomes}) {
        buff->SetInteractive(true);
    }
    notiTalkingMonsterObject->SetActive(isStateHungryOld || isStateSleeplessOld);
    monsterToTalkingButton->node().SetActive(isStateHungryOld);
    if (!isStateHungryOld) StopTeaching();
}

void IdleHomeController::Showed() {
    if (IsPetTaught() || !monsterToTalkingButton->node().IsShown()) return;
    Game().tutorialManager->AddComponentShowTut(skeletonGraphic->node(), false);
    PointAt(*monsterToTalkingButton, kHandOffset, true);
    isTeaching_ = true;
}

void IdleHomeController::GoToPet() {
    // Asked before the flag is set further down; the other way round, the first visit would
    // already look like a later one and this call would be skipped.
    if (!IsPetTaught()) Ads().SetIgnoreInterOneTurn();
    AfterInterstitial([this] {
        home->Hide();
        FadeBlack([] { TalkingManager::Instance().Enter(StatusTalking::Food); });
    });
    if (IsPetTaught()) return;
    // Taking the way once counts as having learnt it, even if no hand was pointing, so isTeaching_
    // is not asked here.
    SetFlag(DataGame::isCompleteTutorialOpenTalkingMonster);
    Game().tutorialManager->RemoveComponentShowTut(skeletonGraphic->node());
    EndTeaching(*monsterToTalkingButton);
    isTeaching_ = false;
}

// Clearing the flag while reading it makes a second call do nothing. The tutorial is not marked as
// complete, so Showed can start it again the next time the pet is hungry.
void IdleHomeController::StopTeaching() {
    if (!std::exchange(isTeaching_, false)) return;
    Game().tutorialManager->RemoveComponentShowTut(skeletonGraphic->node());
    EndTeaching(*monsterToTalkingButton);
}

}  // namespace wk
