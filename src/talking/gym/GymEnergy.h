#pragma once

#include "engine/scene/Component.h"

namespace wk {

/// The energy that workouts cost. It recovers by the clock, so it stays awake while the gym is closed.
class GymEnergy : public Component {
public:
    int energyMax = 5;
    int recoveryOneEnergySecond = 300;

    /// Adds the points recovered since the stored stamp, and redraws.
    void UpdateData();
    bool CheckCanGymHandle() const { return energyCurrent_ > 0; }
    void ReduceEnergy();
    void FullEnergy();

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void CallbackNextSecond();
    void Recover();
    void SetEnergy(int energy);

    int energyCurrent_ = 0;
};

}  // namespace wk
