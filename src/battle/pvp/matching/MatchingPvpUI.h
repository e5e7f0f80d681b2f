#pragma once

#include "engine/core/Callback.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class LoadingFindEnemy;
class PlayerDataShowMatching;

/// Pretends to search for a rival, and then presents the one that the new game has made up.
class MatchingPvpUI : public UIBase {
public:
    PlayerDataShowMatching* userPlayerDataShowMatching = nullptr;
    PlayerDataShowMatching* enemyPlayerDataShowMatching = nullptr;
    LoadingFindEnemy* loadingFindEnemy = nullptr;
    /// Stands in for the rival during the search.
    Node* unknownEnemyObject = nullptr;

    void Show() override;
    /// `callback` runs when the screen closes by itself.
    void ShowCallbackMachingComplete(Callback callback);

protected:
    void CallShowed() override;

private:
    Routine PresentEnemy();

    Callback callback_;
};

}  // namespace wk
