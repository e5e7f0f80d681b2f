#pragma once

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// Asks, once the monster is dizzy, whether to play on by hand or to finish with the ultimate bounce.
class AskSmashPopup : public UIBase {
public:
    Button* keepPublishButton = nullptr;
    Button* ultimateButton = nullptr;

    void Show() override;
    void Hide() override;

protected:
    void Start() override;

private:
    void KeepGoing();
    void StartUltimate();
};

}  // namespace wk
