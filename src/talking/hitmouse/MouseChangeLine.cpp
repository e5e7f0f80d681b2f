/*
 * Adds one sideways hop to the common run, started by the first change trigger touched.
 */
#include "talking/hitmouse/MouseChangeLine.h"

#include "engine/tween/Tween.h"
#include "talking/hitmouse/HitMouseManager.h"
#include "talking/hitmouse/LineInHitMouse.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

void MouseChangeLine::Spawn(Vec2 pointSpawn, int lane) {
    MouseBase::Spawn(pointSpawn, lane);
    // Creatures are pooled, so a reused one must be allowed its hop again.
    isChangeLined_ = false;
}

void MouseChangeLine::OnTrigger(const Node& trigger) {
    constexpr float kHopSeconds = 0.2f;
    MouseBase::OnTrigger(trigger);
    // The base call may just have released the creature, hence the isLive check.
    if (!isLive || isChangeLined_ || trigger.tag != kChangeTag) return;
    isChangeLined_ = true;
    const LineInHitMouse& line = MiniGames().hitMouseManager->GetLineNewOfMouseChangeLine(numberLine);
    Tweens::MoveX(node(), line.X(), kHopSeconds).Linear();
}

}  // namespace wk
