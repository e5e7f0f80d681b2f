#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Sprite;

/// A spot on the pet where the soap raises foam. Its node's rectangle is what the soap must touch.
class BubbleInTalking : public Component {
public:
    /// On a child node.
    Sprite* bubbleSR = nullptr;
    bool isShowing = true;

    /// Grows. Each of the four does nothing when the bubble is already in that state.
    void Show();
    /// Shrinks.
    void Hide();
    void FadeHide();
    /// Goes at once.
    void SetInActive();

private:
    /// False when it is so already; otherwise any running change stops.
    bool Become(bool isShown);
    std::string TweenId() const;
};

}  // namespace wk
