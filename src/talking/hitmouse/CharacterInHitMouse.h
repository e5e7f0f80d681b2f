#pragma once

#include "engine/scene/Component.h"

namespace wk {

/// The main monster with its hammer.
class CharacterInHitMouse : public Component {
public:
    /// How long the strike pose is held, and the rest after it.
    float delayBetween = 0.15f;
    float delay = 0.05f;
    Node* tvManIdleCharacterObject = nullptr;
    Node* tvManHitCharacterObject = nullptr;
    Node* catBananaIdleCharacterObject = nullptr;
    Node* catBananaHitCharacterObject = nullptr;
    /// The hammer's blow, shown with the strike pose.
    Node* buaOfHitCharacterObject = nullptr;
    Node* pointHitMouse = nullptr;

    void MoveTo(float x);
    /// Ignored until the previous strike is over.
    void Hit(float x);

protected:
    void OnEnable() override;

private:
    void SetStriking(bool isStriking);
    Routine Recover();

    Node* idleCharacterObject_ = nullptr;
    Node* hitCharacterObject_ = nullptr;
    bool isHitting_ = false;
};

}  // namespace wk
