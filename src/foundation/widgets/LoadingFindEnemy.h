#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace wk {

class StateCanvasGroup;
class Text;

/// Counts the seconds of a make-believe search for an opponent.
class LoadingFindEnemy : public Component {
public:
    StateCanvasGroup* loadingFindEnemyState = nullptr;
    Text* matchingText = nullptr;
    Text* numberCountUpText = nullptr;
    float timeNextTextLoading = 0.3f;

    /// Hides by itself after 4 to 7 seconds.
    void Show(Callback callbackFinded);
    /// Ends a running search, and then calls its callback.
    void Hide();

private:
    Routine CountUp();

    Callback callbackFinded_;
    Tween search_;
};

}  // namespace wk
