/*
 * Keeps a health bar over a node: Show ties it to an anchor and picks the side's color, SetProcess
 * changes the fill, and LateUpdate follows the anchor until Hide lets go of it.
 */
#include "battle/pvp/hud/HealthPvpUI.h"

#include "engine/ui/Image.h"

namespace wk {

void HealthPvpUI::Show(Node& anchor, TypeCharacterGameplayPvp side, float fill, Vec2 offset) {
    node().SetActive(true);
    targetFocusObject_ = &anchor;
    offset_ = offset;
    healthProcessImage->color = side == TypeCharacterGameplayPvp::Enemy ? enemyHealthColor : userHealthColor;
    SetProcess(fill);
}

void HealthPvpUI::SetProcess(float fill) { healthProcessImage->fillAmount = fill; }

void HealthPvpUI::Hide() {
    node().SetActive(false);
    targetFocusObject_ = nullptr;
}

void HealthPvpUI::LateUpdate() {
    if (targetFocusObject_) node().SetWorldPosition(targetFocusObject_->WorldPosition() + offset_);
}

}  // namespace wk
