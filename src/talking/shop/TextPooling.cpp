/*
 * Takes a pooled text, resets it at the given spot and plays one tween sequence on it, which ends
 * by switching the label off.
 */
#include "talking/shop/TextPooling.h"

#include "engine/tween/Tween.h"

namespace wk {
namespace {

constexpr float kReturnSeconds = 3;
constexpr Vec2 kStartOffset{0, 0.7f};
constexpr float kRise = 0.5f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kEndScale = 1.3f;
constexpr float kFadeSeconds = 0.15f;

}  // namespace

void TextPooling::ShowText(std::string value, Vec2 position) {
    Text& text = GetObjectInPooling(kReturnSeconds);
    Node& label = text.node();
    const Vec2 start = position + kStartOffset;
    text.SetText(std::move(value));
    // A label from the pool may still be faded out and enlarged from its last flight, so colour
    // and scale are set afresh.
    text.color = kWhite;
    label.SetWorldPosition(start);
    label.SetScale(1);

    Sequence flight(text);
    flight.Append(Tweens::MoveY(label, start.y + kRise, kRiseSeconds).Linear())
        .Join(Tweens::Scale(label, kEndScale, kRiseSeconds).Linear())
        .Append(Tweens::Fade(text, 0, kFadeSeconds).Linear())
        .AppendCallback([&label] { label.SetActive(false); });
    flight.SetId(Tweens::IdOf(text, ""));
}

}  // namespace wk
