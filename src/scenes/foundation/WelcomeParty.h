#pragma once

namespace wk {

class Node;

/// Three little figures that hop side by side about the middle of `parent`, 940 pixels wide in all.
void BuildWelcomeParty(Node& parent);

}  // namespace wk
