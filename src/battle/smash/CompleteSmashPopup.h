#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// Announces the knock-out and pays for the coins that lie in the arena.
class CompleteSmashPopup : public UIBase {
public:
    Button* homeButton = nullptr;
    /// Has the states "Show" and "Hide".
    Animator* koAnimator = nullptr;
    /// Has the states "OutToIn" and "InToOut".
    Animator* coinAnimator = nullptr;

    void Show() override;
    void Hide() override;
    /// Slides the coin counter in, pays, and slides it out again.
    void AddCoinWithShowCoinTotal(int cointAdd);

protected:
    void Start() override;
    void CallShowed() override;
};

}  // namespace wk
