#include "foundation/util/GenericObjectPool.h"

#include "engine/tween/Tween.h"

namespace wk {

namespace {

/// Sits on a pooled object and calls off its delayed return when the object is switched off.
class DelayedReturn : public Component {
public:
    Tween timer;

protected:
    void OnDisable() override {
        if (!node().IsActive()) timer.Kill();
    }
};

}  // namespace

void ObjectPoolBase::Return(Node& used) {
    if (const auto* delayed = used.Get<DelayedReturn>()) delayed->timer.Kill();
    if (used.Parent() != &node()) used.SetParent(node());
    used.SetActive(false);
}

void ObjectPoolBase::ReturnAfter(Node& used, float delay) {
    auto* delayed = used.Get<DelayedReturn>();
    if (!delayed) {
        delayed = &used.Add<DelayedReturn>();
        WakeNewComponents();
    }
    delayed->timer.Kill();
    if (!used.IsActive()) return;
    delayed->timer = Tweens::Delay(
                         *this, delay, [this, &used] { Return(used); }, TimeBase::Real)
                         .SetId(Tweens::IdOf(used, "DelayReturnPooling"));
}

}  // namespace wk
