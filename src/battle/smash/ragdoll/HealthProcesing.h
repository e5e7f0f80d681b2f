#pragma once

#include "engine/ui/Image.h"

namespace wk {

/// The ragdoll's health and the bar that shows it.
class HealthProcesing : public Component {
public:
    /// What the scene sets is the maximum.
    int health = 0;
    Image* fillImage = nullptr;
    int healthMax = 0;

    void Reload() {
        if (healthMax == 0) healthMax = health;
        SetHealth(healthMax);
    }
    /// Returns what is left.
    int Dameage(int dameage) {
        SetHealth(std::max(0, health - dameage));
        return health;
    }
    bool IsDownTo(float share) const { return static_cast<float>(health) <= share * static_cast<float>(healthMax); }

private:
    void SetHealth(int value) {
        health = value;
        fillImage->fillAmount = static_cast<float>(health) / static_cast<float>(healthMax);
    }
};

}  // namespace wk
