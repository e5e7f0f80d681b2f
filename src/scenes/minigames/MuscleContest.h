#pragma once

namespace wk {

class Node;

/// The gym screen's contest view.
Node* BuildMuscleContest(Node& screen);

}  // namespace wk
