/*
 * Shows a long list with a small pool of cells. `Refresh` works out which rows are in sight, frees
 * the cells of the others and has `ShowRow` reuse or build a cell for each row that lacks one.
 * Every scroll method ends in `Refresh`, as does each late update.
 */
#include "engine/ui/RecyclingList.h"

namespace wk {
namespace {

constexpr int kSpare = -1;

}  // namespace

void RecyclingList::Reload(int count) {
    count_ = count;
    const float length = 2 * padding + cellLength * static_cast<float>(count);
    scrollView->content->size = scrollView->axis == Axis::Vertical ? Vec2{0, length} : Vec2{length, 0};
    // Setting the same offset again clamps it to the new length, in case the list got shorter.
    scrollView->SetOffset(scrollView->Offset());
    // With all cells spare, `Refresh` has to fill every visible row anew.
    for (Cell& cell : cells_) cell.index = kSpare;
    Refresh();
}

Node* RecyclingList::CellAt(int index) const {
    const auto found = std::ranges::find(cells_, index, &Cell::index);
    return found == cells_.end() ? nullptr : found->node;
}

float RecyclingList::OffsetOf(int index, float place) const {
    // With cells of 100, no padding and a view of 600, row 10 at place 0.5 gives 1050 - 300 = 750.
    const float offset = padding + cellLength * (static_cast<float>(index) + place) - scrollView->ViewLength() * place;
    return std::clamp(offset, 0.0f, scrollView->MaxOffset());
}

void RecyclingList::JumpTo(int index, float place) {
    scrollView->SetOffset(OffsetOf(index, place));
    Refresh();
}

Tween RecyclingList::ScrollTo(int index, float place, float seconds) {
    return Tweens::Value(*this, scrollView->Offset(), OffsetOf(index, place), seconds, [this](float offset) {
        scrollView->SetOffset(offset);
        Refresh();
    });
}

void RecyclingList::Refresh() {
    const auto rowAt = [this](float offset) { return static_cast<int>(std::floor((offset - padding) / cellLength)); };
    const int first = std::max(0, rowAt(scrollView->Offset()));
    // For an empty list this is -1, so no row is shown.
    const int last = std::min(count_ - 1, rowAt(scrollView->Offset() + scrollView->ViewLength()));
    for (Cell& cell : cells_) {
        if (cell.index < first || cell.index > last) cell.index = kSpare;
    }
    for (int index = first; index <= last; ++index) {
        if (!CellAt(index)) ShowRow(index);
    }
    for (const Cell& cell : cells_) {
        // Hiding comes last, so that a cell passing from one row to another is not switched off in
        // between.
        if (cell.index == kSpare) cell.node->SetActive(false);
    }
}

void RecyclingList::ShowRow(int index) {
    if (!CellAt(kSpare)) cells_.push_back({&Build(cellPrefab, *scrollView->content), kSpare});
    // Looked up only after the possible `push_back`, which can move the cells in memory.
    Cell& spare = *std::ranges::find(cells_, kSpare, &Cell::index);
    spare.index = index;
    Node& cell = *spare.node;
    const float along = padding + cellLength * (static_cast<float>(index) + 0.5f);
    cell.anchors = scrollView->content->anchors;
    cell.position = scrollView->axis == Axis::Vertical ? Vec2{0, -along} : Vec2{along, 0};
    // Keeps the hierarchy in row order, so that neighbours overlap the same way wherever the list stands.
    cell.SetAsLastSibling();
    if (const Node* next = CellAt(index + 1)) cell.SetSiblingIndex(next->SiblingIndex());
    cell.SetActive(true);
    fillCell(cell, index);
}

}  // namespace wk
