#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace wk {

class Button;

/// Steps through the languages and remembers the choice.
class LanguageUI : public Component {
public:
    Button* prevButton = nullptr;
    Button* nextButton = nullptr;
    Event<> callbackLanguageChange;

protected:
    void Awake() override;

private:
    void Step(int steps);
};

}  // namespace wk
