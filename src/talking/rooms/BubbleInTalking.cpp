/*
 * Moves one foam spot between shown and gone by scaling or fading its sprite. Each change first
 * passes through Become, which flips isShowing and kills the running tween, so the newest call
 * wins. The tweens share one id per bubble for that purpose.
 */
#include "talking/rooms/BubbleInTalking.h"

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace wk {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kFadeSeconds = 1;

}  // namespace

std::string BubbleInTalking::TweenId() const { return Tweens::IdOf(*this, "BubbleHandle"); }

bool BubbleInTalking::Become(bool isShown) {
    if (std::exchange(isShowing, isShown) == isShown) return false;
    Tweens::Kill(TweenId());
    return true;
}

void BubbleInTalking::Show() {
    if (!Become(true)) return;
    // FadeHide takes the alpha to 0, so without this reset the bubble would grow unseen.
    bubbleSR->color = kWhite;
    bubbleSR->node().SetScale(0);
    Tweens::Scale(bubbleSR->node(), 1, kScaleSeconds).Linear().SetId(TweenId());
}

void BubbleInTalking::Hide() {
    if (Become(false)) Tweens::Scale(bubbleSR->node(), 0, kScaleSeconds).Linear().SetId(TweenId());
}

void BubbleInTalking::FadeHide() {
    if (Become(false)) Tweens::Fade(*bubbleSR, 0, kFadeSeconds).Linear().SetId(TweenId());
}

void BubbleInTalking::SetInActive() {
    if (Become(false)) bubbleSR->node().SetScale(0);
}

}  // namespace wk
