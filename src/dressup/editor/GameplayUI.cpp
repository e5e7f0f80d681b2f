/*
 * Runs the dress-up editor from its opening to the finished monster. Show starts at the head with
 * no choices; the next and previous buttons go through GoToStep, which brings the step labels, the
 * part list, the monster view, the size slider and the buttons into line with typeOfBody. Picks
 * gather in stepDictionary_, and the way on appears once the current step has an entry there.
 * Complete hands the picks to the monster view through WriteMonster, then goes on to a battle or
 * to the completion phase.
 */
#include "dressup/editor/GameplayUI.h"

#include "ads/AdsManager.h"
#include "battle/mix/BattleMixManager.h"
#include "dressup/editor/SlotOfStep.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/settings/SettingPopup.h"
#include "progression/missions/DailyMissionPopup.h"
#include "progression/rate/RateUI.h"

namespace wk {
namespace {

constexpr int kRateTurn = 2;

void Celebrate(ParticleSystem& effect) {
    effect.Play();
    Vibration::Vibrate();
}

}  // namespace

bool GameplayUI::IsHideGameMix() { return Flag(DataGame::isHideGameMix); }

void GameplayUI::Awake() {
    nextButton->onClick.Add(this, [this] {
        PlaySound(Clips().tapNextAudioClip);
        Celebrate(*tapNextOrCompleteFX);
        NextSlotOfStep();
    });
    prevButton->onClick.Add(this, [this] {
        PlaySound(Clips().tapNextAudioClip);
        Celebrate(*tapPrevOrCompleteFX);
        PrevSlotOfStep();
    });
    completeButton->onClick.Add(this, [this] {
        PlaySound(Clips().tapDoneAudioClip);
        // The screen stays up through the ad and the transition, but the monster is final from here on.
        node().takesInput = false;
        AfterInterstitial([this] { Complete(); });
    });
    OnTap(settingButton, [] {
        Game().settingPopup->Show();
        LogEvent(DataGame::fbSETTING_CLICK);
    });
    WireSizeControls();
    for (std::size_t step = 0; step < slotsOfStep.size(); ++step)
        slotsOfStep[step]->SetData(NameOf(kTypesOfBody[step]));
}

void GameplayUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    // Reset before the two calls below, because StartEdit chooses the buttons by this step and
    // UpdateSlotOfStep fills the part list for it.
    typeOfBody = TypeOfBody::Head;
    StartEdit();
    UpdateSlotOfStep();
    Game().timingPlayModeGlanvorObject->SetActive(true);
    Ads().ShowCollab(PositionShowCollab::Gameplay, true);
}

void GameplayUI::CallShowed() {
    UIBase::CallShowed();
    // The rating screen belongs to turn 2 exactly; the consent offer starts with turn 3, so the
    // two never meet in one opening.
    if (Game().turnPlay == kRateTurn) Game().rateUI->Show(nullptr);
    if (Game().turnPlay > kRateTurn) Surroundings::OfferConsent();
}

void GameplayUI::Hide() {
    UIBase::Hide();
    Game().timingPlayModeGlanvorObject->SetActive(false);
}

void GameplayUI::StartEdit() {
    stepDictionary_.clear();
    isUnlockNewItemInTurn = false;
    UpdateButtons();
    SetActiveSizeObjectDragSlider(false);
    ResetSizeObjectDragSlider();
}

void GameplayUI::UpdateSlotOfStep() {
    using enum StateSlotOfStep;
    const auto current = static_cast<std::size_t>(typeOfBody);
    for (std::size_t step = 0; step < slotsOfStep.size(); ++step) {
        // With the third step current, index 2, steps 0 and 1 are Done, 2 is Showing, and 3 and 4
        // are Pending.
        slotsOfStep[step]->SetState(step == current ? Showing : step < current ? Done : Pending);
    }
    UpdateDataItemOfSlot();
}

void GameplayUI::NextSlotOfStep() { GoToStep(static_cast<int>(typeOfBody) + 1); }

void GameplayUI::PrevSlotOfStep() { GoToStep(static_cast<int>(typeOfBody) - 1); }

void GameplayUI::GoToStep(int index) {
    // Going back from the head or on from the body stays on that step, yet the rest still runs and
    // refills the list.
    typeOfBody = std::clamp(static_cast<TypeOfBody>(index), TypeOfBody::Head, TypeOfBody::Body);
    UpdateSlotOfStep();
    Game().characterManager->ResetDirect();
    Game().characterManager->ChangeStepEdit(typeOfBody);
    FollowDragTarget();
    UpdateButtons();
}

void GameplayUI::UpdateButtons() {
    // The empty choice counts as chosen, since it is stored under id 0; a step without an entry
    // offers no way on.
    const bool hasChosen = stepDictionary_.contains(typeOfBody);
    const bool isLastStep = typeOfBody == TypeOfBody::Body;
    completeButton->node().SetActive(hasChosen && isLastStep);
    nextButton->node().SetActive(hasChosen && !isLastStep);
    prevButton->node().SetActive(typeOfBody != TypeOfBody::Head);
    textDragGuideObject->SetActive(IsFeature(typeOfBody));
    headGuideObject->SetActive(stepDictionary_.empty());
}

void GameplayUI::SetStateUI(bool isShown) {
    settingButton->node().SetActive(isShown);
    goldObject->SetActive(isShown);
}

void GameplayUI::Complete() {
    Celebrate(*tapNextOrCompleteFX);
    WriteMonster();
    // A battle takes the monster straight to the enemy, so this branch skips the mission count,
    // the completion phase and the turn's log entry. The editor and the monster go away inside the
    // fade's callback, just before the battle starts.
    if (BattleMixManager::Instance().isBattlePlaying) {
        FadeBlack([this] {
            Hide();
            Game().characterManager->node().SetActive(false);
            BattleMixManager::Instance().StartBattleVsEnemy();
        });
        return;
    }
    Game().dailyMissionPopup->AddMixMonster(1);
    Game().ChangePhaseComplete();
    LogEvent(DataGame::fbDONE_TURN_XXX, ThreeDigits(Game().turnPlay));
}

void GameplayUI::WriteMonster() {
    // Steps without an entry are not written. The id 0 has no catalogue name to log, but it is
    // still passed on, so that the view learns the slot was left empty.
    for (const auto& [type, id] : stepDictionary_) {
        if (id == 0) {
            LogEvent(DataGame::fbUSE_NO_USE_Position, NameOf(type));
        } else {
            LogEvent(DataGame::fbUSE_NAMEITEM, Game().allDataMonstersRemoteState.GetSlotDataById(id, type).name);
        }
        Game().characterManager->SetDataToSlotPart(type, id);
    }
}

}  // namespace wk
