#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace wk {

class Button;
class Text;

/// The two buttons of marketing builds: a plain background, and a screen without controls.
class MKTUI : public Component {
public:
    Button* blueScreenButton = nullptr;
    Button* stateUIButton = nullptr;
    Text* blueScreenText = nullptr;
    std::vector<Node*> backgroundMKTs;
    /// The completion screen's own background.
    Node* backgroundComplete = nullptr;

    void SetStateButtons(bool isShown);
    /// The screens' controls have not been switched off from here.
    bool IsShowingUI() const { return stateUI_; }

protected:
    void Start() override;

private:
    void FlipBackground();
    void FlipControls();

    bool stateBGMKT_ = false;
    bool stateUI_ = true;
};

}  // namespace wk
