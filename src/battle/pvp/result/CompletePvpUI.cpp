/*
 * Settles a battle's result and lets its cups be collected. ShowWithType records the turn and the
 * plain cups before anything is shown, then starts the multiplier and the jingle. ClaimPlain only
 * goes on to the ranking, while ClaimMultiplied first adds the difference after a video. Both end
 * in Collect, which hands the full number to the ranking screen. The flag isClaiming_ keeps the
 * two claims from running together.
 */
#include "battle/pvp/result/CompletePvpUI.h"

#include "battle/pvp/PvpManager.h"
#include "battle/pvp/arena/GameplayPvp.h"
#include "battle/pvp/hud/ControllEndhancedListCharacterPvp.h"
#include "battle/pvp/hud/GameplayPvpUI.h"
#include "battle/pvp/league/RankCompletePvp.h"
#include "battle/pvp/result/MultipleCup.h"
#include "battle/pvp/team/PvpMonsters.h"
#include "dressup/monster/CharacterManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/SaturatedSum.h"

namespace wk {
namespace {

constexpr float kPlainClaimAfterSeconds = 1.5f;

// The upper bound is left out, so a loss gives 7 to 10 cups.
int DrawCupsForLoss() { return Random::Range(7, 11); }

/// The higher the user stands, the more a win is worth.
int DrawCupsForWin(int position) {
    // Position 50 draws 300 to 350 and 51 draws 270 to 320; 500 draws 200 to 250 and 501 only 100
    // to 150.
    if (position <= 50) return Random::Range(300, 351);
    if (position <= 100) return Random::Range(270, 321);
    return position <= 500 ? Random::Range(200, 251) : Random::Range(100, 151);
}

}  // namespace

void CompletePvpUI::Awake() {
    cupOriginClaimButton->onClick.Add(this, &CompletePvpUI::ClaimPlain);
    cupAdsClaimButton->onClick.Add(this, &CompletePvpUI::ClaimMultiplied);
}

void CompletePvpUI::ShowWithType(TypeCompletePvp type) {
    const bool isWin = type == TypeCompletePvp::Win;
    isClaiming_ = false;
    // This must come before the multiplier is registered, since the callback multiplies the plain
    // cups that are drawn here.
    RecordBattle(isWin);
    // The sweep tells its first multiplier as the screen appears.
    multipleCup->RegisterCallbackMultiple([this](int numberMultiple) {
        numberCupAdsClaim = numberMultiple * numberCupOriginClaim;
        numberCupAdsClaimText->SetText(Format("+{0}", numberCupAdsClaim));
    });
    Show();
    Present(isWin);
}

void CompletePvpUI::RecordBattle(bool isWin) {
    int& turnPvp = Pvp().gameplayPvp->odds.turnPvp;
    const int turn = turnPvp = SaturatedSum(turnPvp, 1);
    LogEvent(isWin ? DataGame::fbPVP_WIN_x : DataGame::fbPVP_LOSE_x, ThreeDigits(turn));
    // The position is read before the new cups are added, so a win is valued by where the user
    // stood until now.
    numberCupOriginClaim = isWin ? DrawCupsForWin(Pvp().league.GetNumberTopPlayerInforUser()) : DrawCupsForLoss();
    // The cups are kept with the turn and the win; the collect buttons only show them, or add the video's share.
    Pvp().league.AddUserCups(numberCupOriginClaim);
    if (isWin) RecordPvpWin();
    DRUtility::SetIntSave(DataGame::turnPlayPvp, turn);
}

void CompletePvpUI::Present(bool isWin) {
    Audio().Pause(TypeAudio::Music);
    jingle_ = isWin ? Clips().winPvpAudioClip : Clips().losePvpAudioClip;
    completeAP_ = Audio().PlayOneShotReturnRef(jingle_);
    isWin ? winFX->Play() : winFX->Stop();
    winTitleObject->SetActive(isWin);
    loseTitleObject->SetActive(!isWin);

    characterManagerShowOnRawImage->HandleShowMatchingPvp(Pvp().gameplayPvpUI->controllEndhanced->Strongest());
    if (isWin) characterManagerShowOnRawImage->bodySA->SetAnimation(RandomDance(), true);

    numberCupOriginClaimText->SetText(Format("{0} +{1}", Translate("Collect"), numberCupOriginClaim));
    // For the first 1.5 seconds the plain claim is hidden, while the video claim is left as it is.
    cupOriginClaimButton->node().SetActive(false);
    Invoke("OfferPlainClaim", kPlainClaimAfterSeconds, [this] { cupOriginClaimButton->node().SetActive(true); });
}

void CompletePvpUI::Hide() {
    // A repeated call stops here, so the music paused by Present is resumed once for each showing.
    if (!isOpenning || isHideRunning) return;
    UIBase::Hide();
    // The player is stopped only if it is still busy with this jingle, as it may have moved on to
    // another sound.
    if (completeAP_ && completeAP_->IsBusyWith(jingle_)) completeAP_->Stop();
    completeAP_ = nullptr;
    Audio().UnPause(TypeAudio::Music);
}

void CompletePvpUI::ClaimPlain() {
    if (std::exchange(isClaiming_, true)) return;
    PlaySound(Clips().tapPlayAudioClip);
    AfterInterstitial([this] { Collect(numberCupOriginClaim); });
}

void CompletePvpUI::ClaimMultiplied() {
    if (std::exchange(isClaiming_, true)) return;
    PlaySound(Clips().tapPlayAudioClip);
    multipleCup->PauseChangeOptionMultiple();
    // Undoes the claim when the video does not pay out: both buttons work again and the multiplier
    // moves on.
    const auto resume = [this] {
        isClaiming_ = false;
        multipleCup->ResumeChangeOptionMultiple();
    };
    const auto multiplied = [this] {
        // The plain cups are already in the league, so only the rest is added: 300 at three times
        // is 900, and 600 go in. Collect still gets 900, the whole gain to show.
        Pvp().league.AddUserCups(SaturatedSum(numberCupAdsClaim, -numberCupOriginClaim));
        Collect(numberCupAdsClaim);
    };
    WatchVideo(DataGame::fb_Position_CompletePvp, multiplied, resume);
}

void CompletePvpUI::Collect(int cups) {
    Hide();
    Pvp().rankCompletePvp->ShowWithAddCupUser(cups);
}

}  // namespace wk
