#include "foundation/widgets/CurrencyUpText.h"

#include "engine/core/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/util/StringExtension.h"

namespace wk {

void CurrencyUpText::Show(Vec2 posShow, int value, Color color, float durationDelay) {
    constexpr float kRise = 40;
    constexpr float kRiseSeconds = 0.5f;
    constexpr float kFadeSeconds = 0.15f;

    // A label still on its way ends that showing first, which switches it off, and is then shown anew.
    Tweens::Complete(*this);
    node().SetActive(true);
    node().SetWorldPosition(posShow);
    valueText->SetText(Format("<color={0}>+{1}</color> <sprite=0>", ColorTypeConverter::ToRGBHex(color), value));
    Node& label = valueText->node();
    label.position = {};
    label.alpha = 1;
    Sequence(*this)
        .Append(Tweens::LocalMoveY(label, kRise, kRiseSeconds).Linear())
        .AppendInterval(durationDelay)
        .Append(Tweens::Fade(label, 0, kFadeSeconds).Linear())
        .OnComplete([this] { node().SetActive(false); });
}

}  // namespace wk
