/*
 * Shows one avatar and reports a tap on it by index. The cell doesn't mark itself; its owner calls
 * Choose and DisableChoose, and so keeps a single cell marked.
 */
#include "battle/profile/ElementAvatar.h"

#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"

namespace wk {

void ElementAvatar::Awake() {
    // The index is read at the tap, so SetData may come after Awake.
    OnTap(button, [this] { Call(callbackClick_, index_); });
}

void ElementAvatar::SetData(int index, const Picture* picture, std::function<void(int)> callbackClick) {
    index_ = index;
    avatarImage->picture = picture;
    callbackClick_ = std::move(callbackClick);
}

void ElementAvatar::Choose(bool hasAnimation) {
    constexpr float kBlinkStep = 0.1f;
    chooseImage->node().SetActive(true);
    // A blink still running would go on changing the alpha set below.
    Tweens::Kill(*this);
    chooseImage->color = kWhite.WithAlpha(hasAnimation ? 0 : 1);
    if (!hasAnimation) return;
    Sequence blink(*this);
    // Starts from 0 and ends at 1, so the mark stays visible after 0.3 seconds.
    for (const float alpha : {1.0f, 0.0f, 1.0f}) blink.Append(Tweens::Fade(*chooseImage, alpha, kBlinkStep));
}

void ElementAvatar::DisableChoose() { chooseImage->node().SetActive(false); }

}  // namespace wk
