#pragma once

#include "battle/pvp/BoosterInPvp.h"
#include "battle/pvp/hud/PvpActionButton.h"

namespace wk {

class Text;

/// A booster's button. It spends one from the stock or, with none left, asks for a video.
class BoosterPvpElementUI : public PvpActionButton {
public:
    Text* countBoosterText = nullptr;
    Node* countBoosterBGObject = nullptr;
    Node* adsObject = nullptr;
    BoosterInPvp boosterInPvp = BoosterInPvp::Rocket;
    int countBooster = 0;

    void SetData(BoosterInPvp booster, Callback callback);
    void SetLock(bool isLocked) override;
    void UpdateStateData();

protected:
    void OnEnable() override { UpdateStateData(); }
    void OnApplicationFocus(bool hasFocus) override;
    void Use() override;
};

}  // namespace wk
