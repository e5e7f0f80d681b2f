#pragma once

#include "foundation/util/GenericObjectPool.h"

namespace wk {

class Animator;
class Text;

/// A big number of damage in the lobby's showcase.
class DameHitPvpUI : public Component {
public:
    Text* valueText = nullptr;
    Animator* animator = nullptr;

    void SetValueText(int dameHit, float durationShow);
};

class DameHitPvpUIPooling : public GenericObjectPool<DameHitPvpUI> {
public:
    void ShowDame(int dameHit, Vec2 posShow, float durationShow);
};

}  // namespace wk
