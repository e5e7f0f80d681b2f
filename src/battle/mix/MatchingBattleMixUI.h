#pragma once

#include "engine/core/Callback.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class InforHuman;

/// The short splash that sets the player against the opponent.
class MatchingBattleMixUI : public UIBase {
public:
    InforHuman* userInfor = nullptr;
    InforHuman* enemyInfor = nullptr;

    /// `callback` runs as the splash starts to go.
    void ShowCallbackMachingComplete(Callback callback);
    void Show() override;

protected:
    void CallShowed() override;

private:
    Callback callback_;
};

}  // namespace wk
