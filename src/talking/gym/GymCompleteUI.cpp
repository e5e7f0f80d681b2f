/*
 * Shows what a workout brought, after storing it. ShowWithData saves coins, body gain and progress
 * together, then opens the screen with the old level still drawn. CallShowed runs once the screen
 * is up and either frees the claim buttons or starts GainExperience, which fills the bar, brings
 * the gym's level and experience up to gained_ and then frees them.
 */
#include "talking/gym/GymCompleteUI.h"

#include "ads/display/BannerMrec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "talking/gym/GymMode.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

GymCompleteUI::GymCompleteUI() : GymClaimPopup(DataGame::fb_Position_ClaimX2CompleteGym) {}

void GymCompleteUI::ShowWithData(int repsCount, int coin, float expAdd) {
    // A result that is already up is the same one's, and has stored what it brings.
    if (Opening()) return;
    GymMode& gym = *MiniGames().gymMode;
    repsCount_ = repsCount;
    expAdd_ = expAdd;
    // All that the workout brings is stored in one save as its result shows: closing the app while the bars fill or
    // the marker flies loses none of it, and they only show it.
    const Preferences::SaveTogether together(Prefs());
    // Must come before Show, since OfferCoins does nothing once the result is open.
    OfferCoins(coin);
    // Starts as the present progress, so that without repetitions, or at the top level, nothing is
    // gained.
    gained_ = {gym.level, gym.levelEXP};
    if (repsCount > 0) {
        gym.StoreStatusBodyGain();
        if (gym.level < GymMode::kTopLevel) {
            gained_ = gym.Gained(expAdd);
            GymMode::StoreProgress(gained_);
        }
    }
    repsCountText->SetText(Format("+{0}", repsCount));
    coinText->SetText(Format("+{0}", coin));
    // Still the old experience: the gym's own level and levelEXP take the gain later, in
    // GainExperience.
    processingEXPLevelImage->fillAmount = Clamp01(gym.levelEXP / GymMode::kLevelEXP);
    levelUpText->node().SetActive(false);
    DrawLevel();
    SetClaimable(false);
    Show();
}

void GymCompleteUI::Show() {
    if (Opening()) return;
    UIBase::Show();
    DRUtility::SetPauseGame(TagTimeScaleSet::GymComplete);
    PlaySound(Clips().practiceCompleteAudioClip);
    BannerMrec::Instance().ToggleBannerMREC(true);
}

void GymCompleteUI::Hide() {
    UIBase::Hide();
    DRUtility::SetResumeGame(TagTimeScaleSet::GymComplete);
    BannerMrec::Instance().ToggleBannerMREC(false);
}

void GymCompleteUI::CallShowed() {
    UIBase::CallShowed();
    const bool isAtTop = MiniGames().gymMode->level >= GymMode::kTopLevel;
    if (isAtTop) processingEXPLevelImage->fillAmount = 1;
    // With no bar to fill, nothing else would turn the buttons back on.
    if (isAtTop || repsCount_ == 0) {
        SetClaimable(true);
    } else {
        StartRoutine(GainExperience());
    }
}

void GymCompleteUI::Claimed() {
    Hide();
    MiniGames().gymUI->ShowScreenFromComplete();
}

void GymCompleteUI::DrawLevel() {
    const int level = MiniGames().gymMode->level;
    maxText->node().SetActive(level >= GymMode::kTopLevel);
    levelNumberText->node().SetActive(level < GymMode::kTopLevel);
    // Levels count from 0, so level 0 is drawn as 1.
    levelNumberText->SetText(Format(Translate("LevelShort"), level + 1));
}

Tween GymCompleteUI::FillBar(float experience) {
    constexpr float kBarsPerSecond = 1.5f;
    PlaySound(Clips().eXPUpAudioClip);
    Image& bar = *processingEXPLevelImage;
    const float fill = Clamp01(experience / GymMode::kLevelEXP);
    // Runs in real time because Show has paused the game. The speed is fixed, not the duration:
    // from 0.8 to 1 takes 0.2 / 1.5, about 0.13 seconds.
    return Tweens::Field(bar, bar.fillAmount, fill, kBarsPerSecond).SpeedBased().Linear().Real();
}

// Level 1 with 80 experience and 50 more fills the bar to its end, becomes level 2, then empties
// the bar and fills it to 0.3.
Routine GymCompleteUI::GainExperience() {
    GymMode& gym = *MiniGames().gymMode;
    co_await FillBar(gym.levelEXP + expAdd_).Done();

    const bool levelsUp = gained_.level > gym.level;
    if (levelsUp) {
        gym.level = gained_.level;
        levelUpText->node().SetActive(true);
        DrawLevel();
    }
    gym.levelEXP = gained_.levelEXP;

    if (levelsUp && gym.levelEXP > 0) {
        processingEXPLevelImage->fillAmount = 0;
        co_await FillBar(gym.levelEXP).Done();
    }
    SetClaimable(true);
}

}  // namespace wk
