/*
 * Takes a pooled line for each notice, animates it and returns it when done, so several can be up
 * together.
 */
#include "foundation/popups/NoticationLineFadeUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace wk {

void NoticationLineFadeUI::Show(std::string_view value, float timeDelay, Vec2 posShow) {
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kRise = 0.5f;

    NotificationLine& line = notificationLinePooling->GetObjectInPooling();
    line.valueText->SetText(std::string(value));
    Node& lineNode = line.node();
    // A reused line may still stand where its last run ended.
    lineNode.SetWorldPosition(posShow);
    lineNode.alpha = 0;
    // From height 0 with a 1.2 s stay, it rises to 0.5, waits, and fades out at 1.0, after 1.6 s
    // in all.
    Sequence(line)
        .Append(Tweens::Fade(lineNode, 1, kFadeSeconds))
        .Join(Tweens::MoveY(lineNode, posShow.y + kRise, kFadeSeconds))
        .AppendInterval(timeDelay)
        .Append(Tweens::Fade(lineNode, 0, kFadeSeconds))
        .Join(Tweens::MoveY(lineNode, posShow.y + 2 * kRise, kFadeSeconds))
        .OnComplete([this, &line] { notificationLinePooling->ReturnObjectToPooling(line); });
}

}  // namespace wk
