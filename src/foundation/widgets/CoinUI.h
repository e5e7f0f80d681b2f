#pragma once

#include "engine/scene/Component.h"

namespace wk {

class Animator;
class Button;
class Text;

/// A coin counter. Tapping it leads to more coins.
/// Only the counter enabled last is drawn: a popup's own counter stands in for the one of the screen below it.
class CoinUI : public Component {
public:
    Node* coinObject = nullptr;
    Text* coinText = nullptr;
    Button* showButton = nullptr;
    /// Has the state "GetGold".
    Animator* animator = nullptr;
    /// Has the state "Shine".
    Animator* uIShiny = nullptr;
    Node* plusObject = nullptr;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowValue(int coins);
    void ShowStep(int coins);
    void SetDrawn(bool isDrawn);
};

}  // namespace wk
