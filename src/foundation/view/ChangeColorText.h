#pragma once

#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace wk {

/// Keeps dealing new colours to the letters of a title.
class ChangeColorText : public Component {
public:
    /// With fewer colours than letters, they repeat.
    std::vector<Color> colors;
    /// Each colours one letter.
    std::vector<std::function<void(Color)>> charTitles;
    float timeDelayNextChangeColor = 0.15f;

protected:
    void OnEnable() override { StartRoutine(Cycle()); }

private:
    Routine Cycle();
};

}  // namespace wk
