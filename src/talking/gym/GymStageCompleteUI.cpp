/*
 * Presents the contest's score, trophy and coins, and returns to the gym's screen when it hides,
 * which a claim also causes.
 */
#include "talking/gym/GymStageCompleteUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

GymStageCompleteUI::GymStageCompleteUI() : GymClaimPopup(DataGame::fb_Position_ClaimX2CompleteStageGym) {}

void GymStageCompleteUI::ShowWithData(int score, int coin, Callback count) {
    // Comes before Show, because an open popup ignores new coins.
    OfferStoredCoins(coin, std::move(count));
    SetClaimable(true);
    Show();
    PlaySound(Clips().practiceCompleteAudioClip);
    scoreText->SetText(std::to_string(score));
    coinText->SetText(Format("{0} <sprite=0>", coin));
    ShowTrophy(score);
}

void GymStageCompleteUI::ShowTrophy(int score) {
    for (const Trophy& trophy : trophies) {
        // Later matches overwrite earlier ones, so the list must rise: with steps at 0, 10 and 20,
        // a score of 15 keeps the second.
        if (score >= trophy.fromScore) trophyImage->picture = trophy.picture;
    }
}

void GymStageCompleteUI::Hide() {
    UIBase::Hide();
    MiniGames().gymUI->Show();
}

}  // namespace wk
