#pragma once

namespace wk {

class Node;

/// The first scene. It also builds the services, which outlive it.
void BuildLoadingScene(Node& root);

}  // namespace wk
