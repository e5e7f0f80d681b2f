#pragma once

#include <span>
#include <vector>

#include "data/FoodTalkingData.h"
#include "engine/scene/Component.h"

namespace wk {

class FoodShopRowCellView;
class RecyclingList;

/// One row of the shop.
class FoodShopCellView : public Component {
public:
    std::vector<FoodShopRowCellView*> rowCellViews;

    void SetData(std::span<const FoodTalkingInfor> items, int startingIndex);
};

/// Feeds the catalogue to the shop's list, a row at a time.
class ControllEndhancedListFoodShop : public Component {
public:
    static constexpr int numberOfCellsPerRow = 3;

    /// The height of a row.
    float sizeCell = 0;
    /// Its cells are `FoodShopCellView`s.
    RecyclingList* scroller = nullptr;

    void LoadData();
    /// The rows.
    int GetNumberOfCells() const;
    float GetCellViewSize() const { return sizeCell; }
    /// Makes a row that the list recycles show its items.
    FoodShopCellView& GetCellView(Node& cell, int row) const;
    void JumpToCell(int row);

private:
    std::vector<FoodTalkingInfor> foodTalkingInfors;
};

}  // namespace wk
