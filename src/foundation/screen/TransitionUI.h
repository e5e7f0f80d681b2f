#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace wk {

/// The full-screen animation that leads into the completion screen.
class TransitionUI : public Component {
public:
    float durationTrasition = 1;
    /// Holds the clips, and fades in and out.
    Node* transitionRI = nullptr;
    /// Each plays from its start when it is shown.
    std::array<Node*, 2> videoClipsTransition{};
    bool isOpenning = false;

    /// Picks the clip of the next transition.
    void Prepare();
    /// `callbackClose` runs while the screen is covered.
    void Show(Callback callbackClose);
};

}  // namespace wk
