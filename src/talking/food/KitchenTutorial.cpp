/*
 * Leads a new player through two taps on the carousel's previous button and then a drag of the
 * food to the mouth, recording each step in a saved flag. Begin starts the first wait,
 * OnPreviousTapped moves from step to step, and TeachDrag ends once the pet eats. Two member flags
 * note whether the blocker and the hand are held, so Dismiss can clear up from whichever step is
 * on.
 */
#include "talking/food/KitchenTutorial.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/tutorial/TeachTap.h"
#include "foundation/tutorial/TutorialManager.h"
#include "talking/food/KitchenRoomUI.h"
#include "talking/pet/AskWaitPlayTalkingPopup.h"
#include "talking/pet/TalkingManager.h"
#include "talking/shop/ShopTalkingUI.h"

namespace wk {
namespace {

constexpr float kDelayBeforeHand = 0.6f;

TutorialManager& Hand() { return *Game().tutorialManager; }

}  // namespace

bool KitchenTutorial::IsBegun() { return Flag(DataGame::isCompleteTutorialChangeFood1TalkingMonster); }

void KitchenTutorial::Begin() {
    if (!IsBegun()) StartRoutine(TeachPrevious());
}

Routine KitchenTutorial::TeachPrevious() {
    const TalkingManager& pet = TalkingManager::Instance();
    // The popups of an entry open just after the room.
    co_await EndOfFrame();
    co_await Until([&pet] { return !pet.shopTalkingUI->Opening() && !pet.askWaitPlayTalkingPopup->Opening(); });
    // Noted before the wait, so that being disabled during it still lifts the blocker through
    // Dismiss.
    holdsBlocker_ = true;
    BlockInput(true);
    co_await Seconds(kDelayBeforeHand);
    Dismiss();
    PointAtPrevious();
}

void KitchenTutorial::PointAtPrevious() {
    holdsHand_ = true;
    PointAt(*kitchen->prevButton, {}, true);
}

void KitchenTutorial::OnPreviousTapped() {
    // Read before either flag is set, so one tap completes one step. Once both are set, further
    // taps do nothing here.
    const bool hasTurnedTwice = Flag(DataGame::isCompleteTutorialChangeFood2TalkingMonster);
    if (!IsBegun()) {
        SetFlag(DataGame::isCompleteTutorialChangeFood1TalkingMonster);
        Dismiss();
        if (!hasTurnedTwice) PointAtPrevious();
    } else if (!hasTurnedTwice) {
        SetFlag(DataGame::isCompleteTutorialChangeFood2TalkingMonster);
        Dismiss();
        // The drag flag is tested first because TurnToEdible may move the carousel, which must not
        // happen once the drag is learnt.
        if (!Flag(DataGame::isCompleteTutorialDragToMonsterMainTalkingMonster) && kitchen->TurnToEdible())
            StartRoutine(TeachDrag());
    }
}

Routine KitchenTutorial::TeachDrag() {
    const TalkingManager& pet = TalkingManager::Instance();
    Node& icon = kitchen->iconFoodImage->node();
    holdsHand_ = true;
    Hand().AddComponentShowTut(*icon.Parent(), true);
    Hand().ShowDragObjectTo(*icon.Parent(), *pet.colliderMouth, false);
    co_await Until([&pet] { return pet.isEating; });
    SetFlag(DataGame::isCompleteTutorialDragToMonsterMainTalkingMonster);
    Dismiss();
    Surroundings::OfferConsent();
}

void KitchenTutorial::Dismiss() {
    if (std::exchange(holdsBlocker_, false)) BlockInput(false);
    // Both lifts come off below, since holdsHand_ does not tell which step raised one.
    if (!std::exchange(holdsHand_, false)) return;
    Hand().RemoveComponentShowTut(kitchen->prevButton->node());
    Hand().RemoveComponentShowTut(*kitchen->iconFoodImage->node().Parent());
    Hand().HideHand();
}

}  // namespace wk
