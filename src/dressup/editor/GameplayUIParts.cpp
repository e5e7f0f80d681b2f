// The editor's part list.
#include "dressup/editor/GameplayController.h"
#include "dressup/editor/GameplayUI.h"
#include "dressup/editor/ItemOfSlot.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/ListExtension.h"
#include "progression/missions/DailyMissionPopup.h"

namespace wk {
namespace {

constexpr float kClearedSeconds = 0.01f;
constexpr float kSecondsPerCell = 0.02f;

}  // namespace

void GameplayUI::UpdateDataItemOfSlot() {
    // A quick change of step can come while cells are still being added. Two refills at once would
    // both add to itemOfSlotsCurrent_ and mix the parts of two steps.
    refill_.Stop();
    refill_ = StartRoutine(Refill());
}

Routine GameplayUI::Refill() {
    // Last first, so that the pool hands them out again in the order in which they stand.
    while (!itemOfSlotsCurrent_.empty()) {
        itemOfSlotsPooling_.push_back(ListExtension::RemoveBack(itemOfSlotsCurrent_));
        itemOfSlotsPooling_.back()->node().SetActive(false);
    }
    // The marked cell has gone back to the pool, so the pointer must not survive into the new
    // list; AddCell finds the choice again from stepDictionary_.
    itemOfSlotSave_ = nullptr;
    partList->SetOffset(0);

    std::vector<SlotData> parts = Game().allDataMonstersRemoteState.GetSlotDatas(typeOfBody);
    if (IsFeature(typeOfBody)) {
        ListExtension::AddFront(parts, {.typeOfBody = typeOfBody, .sprite = noneItemOfSlotSprite});
    }
    // Cells come in one at a time: the first after 0.01 s, the tenth no sooner than 0.01 + 9 *
    // 0.02 = 0.19 s.
    co_await Seconds(kClearedSeconds);
    for (const SlotData& part : parts) {
        AddCell(part);
        co_await Seconds(kSecondsPerCell);
    }
}

void GameplayUI::AddCell(const SlotData& part) {
    ItemOfSlot& cell = itemOfSlotsPooling_.empty() ? Build(itemOfSlotPrefab, *partList->content)
                                                   : *ListExtension::RemoveBack(itemOfSlotsPooling_);
    itemOfSlotsCurrent_.push_back(&cell);
    cell.node().SetActive(true);
    cell.SetData(part, [this](const SlotData& tapped) { Pick(tapped); });

    const auto choice = stepDictionary_.find(typeOfBody);
    // Marks the earlier choice when the player returns to a step, without running Pick again. A
    // cell tapped while the list is still filling has set itemOfSlotSave_ already and keeps the
    // mark.
    if (!itemOfSlotSave_ && choice != stepDictionary_.end() && choice->second == part.id) {
        itemOfSlotSave_ = &cell;
        cell.PickItem();
    }
}

void GameplayUI::Pick(const SlotData& part) {
    CharacterManager& view = *Game().characterManager;
    ItemOfSlot* cell = GetItemOfSlot(part.id, part.typeOfBody);
    // A second tap on the marked cell skips the reset and the change of mark, but still sends the
    // part to the view.
    if (cell != itemOfSlotSave_) {
        view.ResetDirect();
        if (itemOfSlotSave_) itemOfSlotSave_->UnPickItem();
        itemOfSlotSave_ = cell;
    }
    cell->PickItem();
    view.StepEdit(part);
    // This call and the next read the view's drag target, so they come after the view has taken
    // the part.
    Game().gameplayController->UpdatePosObjectFirstSet();
    FollowDragTarget();
    // Stored before UpdateButtons, which looks here to decide whether the player may go on.
    stepDictionary_[typeOfBody] = part.id;
    UpdateButtons();
}

ItemOfSlot* GameplayUI::GetItemOfSlot(int id, TypeOfBody type) const {
    // Searches the cells in use alone; pooled cells keep their old slotData and could match a part
    // that is no longer listed.
    const auto found = std::ranges::find_if(itemOfSlotsCurrent_, [&](const ItemOfSlot* cell) {
        return cell->slotData.id == id && cell->slotData.typeOfBody == type;
    });
    return found == itemOfSlotsCurrent_.end() ? nullptr : *found;
}

void GameplayUI::AbortItemsEarnCoin() {
    for (ItemOfSlot* cell : itemOfSlotsCurrent_) cell->DeActiveEarnGold();
}

void GameplayUI::CountUnlock(const SlotData& part) {
    // Works from the part and not from a cell, because a video can end after its cell has been
    // given another part.
    Game().ownership.MarkOwned(part);
    isUnlockNewItemInTurn = true;
    Game().dailyMissionPopup->AddUnlockNewItem(1);
}

}  // namespace wk
