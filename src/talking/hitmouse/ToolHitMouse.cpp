/*
 * Clicks a lane in every frame in which creatures are found at its watch point. pointLines and the
 * game's lines share indexes, so their order must match.
 */
#include "talking/hitmouse/ToolHitMouse.h"

#include "talking/hitmouse/HitMouseManager.h"
#include "talking/hitmouse/LineInHitMouse.h"
#include "talking/hitmouse/StrikeArea.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

void ToolHitMouse::Update() {
    const HitMouseManager& game = *MiniGames().hitMouseManager;
    for (std::size_t lane = 0; lane < pointLines.size(); ++lane) {
        if (!game.MiceIn({pointLines[lane]->WorldPosition()}).empty()) game.lines[lane]->Click();
    }
}

}  // namespace wk
