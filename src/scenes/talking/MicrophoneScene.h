#pragma once

namespace wk {

class Node;

/// The developer's screen for tuning the microphone.
void BuildMicrophoneScene(Node& root);

}  // namespace wk
