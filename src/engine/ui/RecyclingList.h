#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"

namespace wk {

/// A long list of equal cells in a scroll view, of which only those in sight exist.
class RecyclingList : public Component {
public:
    ScrollView* scrollView = nullptr;
    /// From one cell's centre to the next.
    float cellLength = 100;
    float padding = 0;
    Prefab<Node> cellPrefab;
    /// Makes a cell show a row.
    std::function<void(Node& cell, int index)> fillCell;

    /// Fills every cell anew; the scroll position stays.
    void Reload(int count);
    int Count() const { return count_; }
    /// Null while that row is out of sight.
    Node* CellAt(int index) const;
    /// Brings a row to `place` of the view: 0 its start, 0.5 its middle, 1 its end.
    void JumpTo(int index, float place = 0.5f);
    Tween ScrollTo(int index, float place, float seconds);

protected:
    void LateUpdate() override { Refresh(); }

private:
    struct Cell {
        Node* node;
        int index;
    };

    float OffsetOf(int index, float place) const;
    void Refresh();
    void ShowRow(int index);

    std::vector<Cell> cells_;
    int count_ = 0;
};

}  // namespace wk
