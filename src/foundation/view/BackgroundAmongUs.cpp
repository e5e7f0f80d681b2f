/*
 * Shortly after the start, reorders the sibling nodes once by their horizontal scale.
 */
#include "foundation/view/BackgroundAmongUs.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace wk {

void BackgroundAmongUs::Start() {
    constexpr float kDelay = 0.1f;
    Tweens::Delay(*this, kDelay, [this] { SortBySize(); });
}

void BackgroundAmongUs::SortBySize() {
    std::vector<Node*> figures;
    // The pointers are copied first because moving siblings changes the list being read.
    for (const auto& child : amongusParent->Children()) figures.push_back(child.get());
    std::ranges::stable_sort(figures, {}, [](const Node* figure) { return figure->scale.x; });
    // Each figure goes to the end in turn, so the largest, moved last, stays there.
    for (Node* figure : figures) figure->SetAsLastSibling();
}

}  // namespace wk
