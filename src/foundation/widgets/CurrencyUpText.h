#pragma once

#include "engine/core/Color.h"
#include "foundation/util/GenericObjectPool.h"

namespace wk {

class Text;

/// The floating "+N" of a gain. It returns to its pool by switching itself off.
class CurrencyUpText : public Component {
public:
    /// On a child node, which rises and fades. Its sprite 0 is the currency.
    Text* valueText = nullptr;

    /// `posShow` is in world space; the label rests for `durationDelay` before it fades.
    void Show(Vec2 posShow, int value, Color color = kWhite, float durationDelay = 0);
};

class CurrencyUpTextPooling : public GenericObjectPool<CurrencyUpText> {};

}  // namespace wk
