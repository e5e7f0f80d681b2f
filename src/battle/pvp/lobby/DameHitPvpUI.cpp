/*
 * Takes a damage number from the pool, places it, and plays its show and hide animations around a
 * delay in real time.
 */
#include "battle/pvp/lobby/DameHitPvpUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace wk {
namespace {

constexpr float kSecondsToHide = 1;

}  // namespace

void DameHitPvpUI::SetValueText(int dameHit, float durationShow) {
    valueText->SetText("-" + WithThousands(dameHit));
    animator->Play("Show");
    const auto hide = [this] { animator->Play("Hide"); };
    Tweens::Delay(*this, durationShow, hide, TimeBase::Real);
}

void DameHitPvpUIPooling::ShowDame(int dameHit, Vec2 posShow, float durationShow) {
    // The extra second leaves room for the hide animation: a number shown for 1.5 seconds is
    // requested for 2.5.
    DameHitPvpUI& number = GetObjectInPooling(durationShow + kSecondsToHide);
    number.node().SetAsLastSibling();
    number.node().SetWorldPosition(posShow);
    number.SetValueText(dameHit, durationShow);
}

}  // namespace wk
