#pragma once

namespace wk {

class Node;

/// Analytics, remote values and ads, once a run. They outlive every scene.
void BuildServices();
/// The first scene. It also builds the services.
void BuildLoadingScene(Node& root);

}  // namespace wk
