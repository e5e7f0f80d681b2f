#pragma once

#include "engine/core/Callback.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class Text;

/// The result of hit-the-mouse. It holds the game still, keeps the best score and pays as it shows;
/// the coin counter counts the coins as it closes.
class LoseMiniGamePopup : public UIBase {
public:
    Button* quitButton = nullptr;
    Button* replayButton = nullptr;
    Text* scoreText = nullptr;
    Text* earnedCoinText = nullptr;
    Node* bestScoreNotiObject = nullptr;

    void ShowWithData(int score, int earnedCoin);
    void Hide() override;

protected:
    void Awake() override;
    void CallShowed() override;
    void CallHided() override;

private:
    void Quit();
    void Replay();
    void SetAnswerable(bool isAnswerable);

    /// Counts the coins of the game, already stored, when the popup closes.
    Callback countCoins_;
};

}  // namespace wk
