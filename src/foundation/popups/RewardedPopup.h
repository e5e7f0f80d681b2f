#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;

/// Confirms a reward that is already stored; its callback, which shows it, runs when the popup has closed.
class RewardedPopup : public UIBase {
public:
    Button* getButton = nullptr;

    /// A reward that arrives while the popup is up is shown together with the first.
    void ShowCallback(Callback callbackHided);
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    void CallHided() override;

private:
    std::vector<Callback> callbacksHided_;
};

}  // namespace wk
