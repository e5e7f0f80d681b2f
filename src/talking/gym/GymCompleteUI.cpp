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
    repsCount_ = repsCount;
    OfferCoins(coin);
    expAdd_ = expAdd;
    repsCountText->SetText(Format("+{0}", repsCount));
    coinText->SetText(Format("+{0}", coin));
    processingEXPLevelImage->fillAmount = Clamp01(MiniGames().gymMode->levelEXP / GymMode::kLevelEXP);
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
    levelNumberText->SetText(Format(Translate("LevelShort"), level + 1));
}

Tween GymCompleteUI::FillBar(float experience) {
    constexpr float kBarsPerSecond = 1.5f;
    PlaySound(Clips().eXPUpAudioClip);
    Image& bar = *processingEXPLevelImage;
    const float fill = Clamp01(experience / GymMode::kLevelEXP);
    return Tweens::Field(bar, bar.fillAmount, fill, kBarsPerSecond).SpeedBased().Linear().Real();
}

Routine GymCompleteUI::GainExperience() {
    GymMode& gym = *MiniGames().gymMode;
    float experience = gym.levelEXP + expAdd_;
    co_await FillBar(experience).Done();

    // One level at most; the rest carries over, even beyond a full bar.
    const bool levelsUp = experience >= GymMode::kLevelEXP;
    if (levelsUp) {
        gym.LevelUp(1);
        experience = gym.level < GymMode::kTopLevel ? experience - GymMode::kLevelEXP : GymMode::kLevelEXP;
        levelUpText->node().SetActive(true);
        DrawLevel();
    }
    gym.levelEXP = experience;
    DRUtility::SetFloatSave(DataGame::levelEXPGym, experience);

    if (levelsUp && experience > 0) {
        processingEXPLevelImage->fillAmount = 0;
        co_await FillBar(experience).Done();
    }
    SetClaimable(true);
}

}  // namespace wk
