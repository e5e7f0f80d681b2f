/*
 * Writes a monster's score into its label, star sprite tag first and thousands grouped, and
 * switches that label on or off; the crown is switched off whatever the argument.
 */
#include "dressup/album/TextScoreMonster.h"

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace wk {

std::string ScoreLabel(int score) { return "<sprite=0> " + WithThousands(score); }

void TextScoreMonster::SetData(int newScore) {
    score = newScore;
    scoreText->SetText(ScoreLabel(score));
}

void TextScoreMonster::SetState(bool isShown) { scoreText->node().SetActive(isShown); }

void TextScoreMonster::SetStateCrown(bool /*isCrowned*/) { crownObject->SetActive(false); }

}  // namespace wk
