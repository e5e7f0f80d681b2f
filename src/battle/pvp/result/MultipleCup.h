#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace wk {

class Text;

class OptionMultipleCupCompletePvp : public Component {
public:
    int numberMultiple = 1;
    Text* numberMultipleText = nullptr;

protected:
    void Start() override;
};

/// An arrow that sweeps to and fro over multipliers, from a random start whenever it is shown.
class MultipleCup : public Component {
public:
    float secondNextOption = 0.4f;
    Node* arrowObject = nullptr;
    /// From left to right.
    std::vector<OptionMultipleCupCompletePvp*> optionMultipleCupCompletePvps;

    /// `callback` is told each multiplier that the arrow comes to.
    void RegisterCallbackMultiple(std::function<void(int)> callback) { callback_ = std::move(callback); }
    void PauseChangeOptionMultiple() { sweep_.Stop(); }
    void ResumeChangeOptionMultiple();

protected:
    void OnEnable() override;

private:
    Routine Sweep();

    std::function<void(int)> callback_;
    RoutineHandle sweep_;
    int indexOption_ = 0;
    int numberDirect_ = 1;
};

}  // namespace wk
