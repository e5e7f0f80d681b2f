/*
 * Lays the sorted food catalogue out in rows of three for a recycling list. LoadData gives the
 * list its row length, row count and fill callback, and GetCellView turns a row number into the
 * index from which FoodShopCellView fills its slots.
 */
#include "talking/shop/ControllEndhancedListFoodShop.h"

#include "engine/core/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RecyclingList.h"
#include "talking/shop/FoodShopRowCellView.h"

namespace wk {

void FoodShopCellView::SetData(std::span<const FoodTalkingInfor> items, int startingIndex) {
    int index = startingIndex;
    for (FoodShopRowCellView* slot : rowCellViews) {
        // Slots past the end get null and hide, so with 7 items the third row shows item 6 and two
        // empty places.
        slot->SetData(index < std::ssize(items) ? &items[index] : nullptr);
        ++index;
    }
}

void ControllEndhancedListFoodShop::LoadData() {
    // The slots keep pointers into this copy, so it must not change without a Reload after it.
    foodTalkingInfors = FoodTalkingData::Get().foodTalkingInforsSorting;
    scroller->cellLength = GetCellViewSize();
    scroller->fillCell = [this](Node& cell, int row) { GetCellView(cell, row); };
    scroller->Reload(GetNumberOfCells());
}

int ControllEndhancedListFoodShop::GetNumberOfCells() const {
    // Rounds up: 7 items give (7 + 2) / 3 = 3 rows, 6 give 8 / 3 = 2, and none give 0.
    return (static_cast<int>(foodTalkingInfors.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

void ControllEndhancedListFoodShop::JumpToCell(int row) {
    constexpr float kSeconds = 0.15f;
    scroller->ScrollTo(row, 0, kSeconds).SetEase(Ease::OutQuad);
}

FoodShopCellView& ControllEndhancedListFoodShop::GetCellView(Node& cell, int row) const {
    const int first = row * numberOfCellsPerRow;
    cell.name = Format("Cell {0} to {1}", first, first + numberOfCellsPerRow - 1);
    FoodShopCellView& view = *cell.Get<FoodShopCellView>();
    view.SetData(foodTalkingInfors, first);
    return view;
}

}  // namespace wk
