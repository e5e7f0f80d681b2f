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

    /// Its cells are `FoodShopCellView`s.
    RecyclingList* scroller = nullptr;

    void LoadData();
    int GetNumberOfCells() const;
    void JumpToCell(int row);

private:
    void FillRow(Node& cell, int row) const;

    std::vector<FoodTalkingInfor> foodTalkingInfors;
};

}  // namespace wk
