/*
 * Runs the kitchen's food carousel and the feeding of the pet. The index points into the owned
 * food or, when there is none, into two offers: a drink for a video and the shop. UpdateData
 * clamps the index and redraws the icon. A press starts a drag, the mouth's trigger notes whether
 * the food is over it, and the release feeds the pet and takes one from the count.
 */
#include "talking/food/KitchenRoomUI.h"

#include "dressup/monster/CharacterManager.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/view/FingerController.h"
#include "progression/missions/DailyMissionPopup.h"
#include "talking/food/KitchenTutorial.h"
#include "talking/food/Pantry.h"
#include "talking/pet/TalkingManager.h"
#include "talking/rooms/TriggerToObject.h"
#include "talking/shop/ShopTalkingUI.h"

namespace wk {
namespace {

// The shop's place in the array from nullFoodTalkingInfors; the two must change together.
constexpr int kShopOffer = 1;
constexpr int kMonsterPosition = 1;
/// The tutorial's two turns back lead from here to the made monster.
constexpr int kTutorialPosition = kMonsterPosition + 2;

TalkingManager& Pet() { return TalkingManager::Instance(); }
FoodTalkingOwersData& foodOwerData() { return Pet().foodTalkingOwersData; }
const FoodTalkingInfor& grimaceInfor() { return FoodTalkingData::Get().OfType(FoodTalkingType::Grimace); }
bool IsMonster(const FoodTalkingOwer& entry) {
    return entry.foodTalkingInfor.foodTalkingType == FoodTalkingType::NewMonster;
}

void DrinkEnergy() {
    Pet().UpdateAllNumberStatus(FoodTalkingData::Get().OfType(FoodTalkingType::Energy));
    Game().dailyMissionPopup->AddDrinkMaxEnergy(1);
}

}  // namespace

// The pantry is filled and its monsters counted before an index is chosen, since both work on the
// list it points into. IsBegun is asked before Begin, so a first visit opens at position 3, from
// where two turns back reach 1. With no monster waiting, the index stays where it was.
void KitchenRoomUI::OnEnable() {
    Pantry::Stock(foodOwerData());
    Pantry::CountMonsters(foodOwerData());
    if (!Pantry::MonsterQueue().empty())
        indexFoodOwer = KitchenTutorial::IsBegun() ? kMonsterPosition : kTutorialPosition;
    UpdateData();
    tutorial->Begin();
}

void KitchenRoomUI::Start() {
    nextButton->onClick.Add(this, [this] { Turn(1); });
    prevButton->onClick.Add(this, [this] {
        // The turn comes first, so the tutorial sees the carousel at its new position.
        Turn(-1);
        tutorial->OnPreviousTapped();
    });
    OnTap(foodShopButton, [] { AfterInterstitial([] { Pet().shopTalkingUI->Show(); }); });
    OnTap(medicineEnergyButton, [] { WatchVideo(DataGame::fb_Position_Energy, DrinkEnergy); });
    iconFoodEventTrigger->onDown.Add(this, [this](const Touch&) { Press(); });
    // A touch the system cancels also ends the drag, but the flag keeps it from feeding the pet.
    iconFoodEventTrigger->onUp.Add(this, [this](const Touch& touch) { Release(touch.phase == TouchPhase::Canceled); });
    iconFoodTriggerToObject->triggerEnterCallback.Add(this, [this](Node&) { SetOverMouth(true); });
    iconFoodTriggerToObject->triggerExitCallback.Add(this, [this](Node&) { SetOverMouth(false); });
}

// At least 1 with food and 2 with offers, so it can serve as a divisor.
int KitchenRoomUI::CarouselSize() const {
    return foodOwerData().isFoodTalkingOwerHaveFood() ? static_cast<int>(foodOwerData().foodTalkingOwers.size())
                                                      : static_cast<int>(nullFoodTalkingInfors().size());
}

std::array<const FoodTalkingInfor*, 2> KitchenRoomUI::nullFoodTalkingInfors() const {
    return {&grimaceInfor(), &plusFoodInfor};
}

// Null means that an offer is on show. The index is clamped because the list may have shrunk since
// it was set.
FoodTalkingOwer* KitchenRoomUI::foodTalkingOwerCurrent() const {
    return foodOwerData().isFoodTalkingOwerHaveFood()
               ? &foodOwerData().foodTalkingOwers[std::min(indexFoodOwer, CarouselSize() - 1)]
               : nullptr;
}

bool KitchenRoomUI::IsOnShopOffer() const {
    return !foodOwerData().isFoodTalkingOwerHaveFood() && indexFoodOwer == kShopOffer;
}

void KitchenRoomUI::Turn(int step) {
    PlaySound(Clips().tapPlayAudioClip);
    // Adding the size keeps the left side from going negative, as % would then give a negative
    // index. With 4 entries, a step of -1 from 0 gives 3 % 4 = 3.
    indexFoodOwer = (indexFoodOwer + step + CarouselSize()) % CarouselSize();
    UpdateData();
}

void KitchenRoomUI::SetIndexFoodToFoodOwer() {
    // Does not redraw. With a single entry the 1 lies past the end, and the clamps elsewhere bring
    // it back to 0.
    if (indexFoodOwer == 0 && foodOwerData().isFoodTalkingOwerHaveFood()) indexFoodOwer = 1;
}

bool KitchenRoomUI::TurnToEdible() {
    if (!foodOwerData().isFoodTalkingOwerHaveFood()) return false;
    // Stays put if the current food can be eaten, and makes at most one full round, so a list of
    // empty entries cannot loop forever. Counts of 0, 0 and 2 from index 0 stop at index 2.
    for (int turns = 0; turns < CarouselSize() && foodTalkingOwerCurrent()->count <= 0; ++turns)
        indexFoodOwer = (indexFoodOwer + 1) % CarouselSize();
    UpdateData();
    return foodTalkingOwerCurrent()->count > 0;
}

void KitchenRoomUI::UpdateData() {
    indexFoodOwer = std::min(indexFoodOwer, CarouselSize() - 1);
    if (const FoodTalkingOwer* entry = foodTalkingOwerCurrent()) {
        ShowEntry(*entry);
    } else {
        ShowOffer();
    }
}

void KitchenRoomUI::ShowOffer() {
    // The count of 0 makes ShowEntry hide the number and show the video mark. The shop offer then
    // takes that mark off again and sets its own name.
    ShowEntry({*nullFoodTalkingInfors().at(static_cast<std::size_t>(indexFoodOwer)), 0});
    if (!IsOnShopOffer()) return;
    adsObject->SetActive(false);
    nameFoodText->SetTerm("Food_Shop");
}

void KitchenRoomUI::ShowEntry(const FoodTalkingOwer& entry) {
    adsObject->SetActive(entry.count <= 0);
    // The label's parent is its round mark, so the mark goes along with the number.
    countFoodText->node().Parent()->SetActive(entry.count > 0);
    countFoodText->SetText(std::to_string(entry.count));
    nameFoodText->SetTerm(entry.foodTalkingInfor.Term());
    // A made monster has no icon; it is drawn by its own model, dressed as the first in the queue,
    // the one ReduceFood takes out.
    iconFoodImage->picture = IsMonster(entry) ? nullptr : entry.foodTalkingInfor.iconSprite;
    monsterFoodObjects->SetActive(IsMonster(entry));
    if (IsMonster(entry) && !Pantry::MonsterQueue().empty()) monsterFoodCM->SetData(Pantry::MonsterQueue().front());
}

// Food in stock starts a drag, the shop offer opens the shop, and what is left, the video offer or
// an entry that has run out, plays a video and then feeds the drink directly, with no change to a
// count. Listening is turned off in all three cases, and Release turns it on again.
void KitchenRoomUI::Press() {
    Pet().UpStateMicroTalkingManager(false);
    const FoodTalkingOwer* entry = foodTalkingOwerCurrent();
    if (entry && entry->count > 0) {
        isAddListenerUpdatePosFinger = true;
        // The trigger's node is active only during a drag, so food at rest cannot touch the mouth.
        iconFoodTriggerToObject->node().SetActive(true);
        FingerController::Instance().fingerUpdatecallback.Add(
            this, [this](Vec2 finger) { iconFoodImage->node().SetWorldPosition(finger); });
        if (IsMonster(*entry)) monsterFoodCM->SetStateDraggingInAlbum();
    } else if (IsOnShopOffer()) {
        Pet().shopTalkingUI->Show();
    } else {
        WatchVideo(DataGame::fb_Position_Grimace, [] { Pet().EatFood(grimaceInfor()); });
    }
}

void KitchenRoomUI::SetOverMouth(bool isOver) {
    isPrepareEat = isOver;
    if (isOver) {
        Pet().SetStatePrepareEat();
    } else {
        Pet().SetStateIdle();
    }
}

void KitchenRoomUI::Release(bool isCanceled) {
    Pet().UpStateMicroTalkingManager(true);
    // Listening is restored before this return, because a press that opened the shop or a video
    // turned it off too. The exchange also clears the flag, so one drag ends just once.
    if (!std::exchange(isAddListenerUpdatePosFinger, false)) return;
    FingerController::Instance().fingerUpdatecallback.Remove(this);
    iconFoodTriggerToObject->node().SetActive(false);
    // Back to the resting place within its parent, after following the finger in world
    // coordinates.
    iconFoodImage->node().position = {};

    FoodTalkingOwer& entry = *foodTalkingOwerCurrent();
    if (IsMonster(entry)) monsterFoodCM->SetStateAnimEmptyInAlbum();
    // The exchange stands first in the condition, so the flag is cleared for a cancelled touch as
    // well and cannot feed the pet on the next drag.
    if (!std::exchange(isPrepareEat, false) || isCanceled) return;
    LogEvent(DataGame::fbUSE_NAME_FOOD_X, entry.foodTalkingInfor.name);
    // Feeding comes before ReduceFood, which may erase the entry that this reference names.
    Pet().EatFood(entry.foodTalkingInfor);
    ReduceFood(entry);
}

// The entry must be a reference into the owned list, as it is compared by address and may be
// removed.
void KitchenRoomUI::ReduceFood(FoodTalkingOwer& entry) {
    entry.count = std::max(0, entry.count - 1);
    std::vector<MonsterRef>& queue = Pantry::MonsterQueue();
    if (&entry == monsterFoodOwer() && !queue.empty()) queue.erase(queue.begin());
    // The video drink keeps its entry at 0 so that it can still be offered. After Remove the
    // reference is no longer used; UpdateData reads the list afresh and clamps the index.
    if (entry.count == 0 && &entry != grimaceFoodOwer()) foodOwerData().Remove(entry);
    UpdateData();
}

FoodTalkingOwer* KitchenRoomUI::grimaceFoodOwer() { return foodOwerData().Find(FoodTalkingType::Grimace); }

FoodTalkingOwer* KitchenRoomUI::monsterFoodOwer() { return foodOwerData().Find(FoodTalkingType::NewMonster); }

}  // namespace wk
