// How dolla are earned, counted and stored.

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/SaturatedSum.h"
#include "foundation/widgets/CurrencyUpText.h"
#include "progression/idle/ElementButtonBuffHome.h"
#include "progression/idle/IdleHomeController.h"

namespace wk {
namespace {

constexpr int kHungryIncome = 10;
constexpr float kCountSeconds = 0.2f;
constexpr float kAutoClickPeriod = 0.2f;
constexpr float kTapLabelSpread = 0.2f;
constexpr float kTapLabelDrop = 0.3f;
constexpr char kCountTween[] = "Add Dolla";
constexpr char kAutoClick[] = "UpDollaByTap";

}  // namespace

void IdleHomeController::Start() {
    InvokeRepeating("UpDollaOneSecond", 1, 1, [this] { UpDollaOneSecond(); });
    bonusCoinBoxText->SetText(Format("+{0}%", percentBonusCoin));
    bonusSpeedBoxText->SetText(Format("+{0}%/s", percentBonusSpeed));
}

// Ends a count that is still running, so that the number on screen is not left halfway.
void IdleHomeController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) Tweens::Complete(kCountTween);
}

// Hunger is tested first and replaces the income with a flat amount, whatever the monster earns.
// Lack of sleep halves it in whole numbers: 25 becomes 12.
int IdleHomeController::Income() const {
    if (isStateHungryOld) return kHungryIncome;
    return monsterMainInfor.dollaUpOneSecond / (isStateSleeplessOld ? 2 : 1);
}

// Both shares come from the full base income, not from what hunger or lack of sleep leave of it.
// With a base of 100 and both buffs running, a hungry monster earns 10 + 30 + 30 = 70 and a
// sleepless one 50 + 30 + 30 = 110.
void IdleHomeController::HandleItemsBonusWithDolla(int& dolla) const {
    if (bonusCoinElementButtonBuffHomes->isUsing) dolla += ShareOfBase(percentBonusCoin);
    if (bonusSpeedElementButtonBuffHomes->isUsing) dolla += ShareOfBase(percentBonusSpeed);
}

// Reads isUsing, so it has to run after that flag has changed. A base of 100 with the speed buff
// reads "130$/S" when the monster is fed and rested.
void IdleHomeController::UpdateDollaUpOneSecond() {
    const int bonus = bonusSpeedElementButtonBuffHomes->isUsing ? ShareOfBase(percentBonusSpeed) : 0;
    dollaUpOneSecondText->SetText(std::to_string(Income() + bonus) + "$/S");
}

void IdleHomeController::UpDollaOneSecond() { Gain(positionUpTextFXObject->WorldPosition(), dollaUpOnSecondColor); }

void IdleHomeController::UpDollaByTap() {
    const Vec2 offset{Random::Range(-kTapLabelSpread, kTapLabelSpread), -kTapLabelDrop};
    Gain(positionUpTextFXObject->WorldPosition() + offset, dollaUpByTapColor);
}

// Seconds, taps and automatic taps all end here, so one of each earns the same and the buffs apply
// to all three.
void IdleHomeController::Gain(Vec2 labelAt, Color color) {
    // The repeating calls go on behind other screens, where nothing is earned.
    if (!IsLive()) return;
    int gain = Income();
    HandleItemsBonusWithDolla(gain);
    dollaUpTextPooling->GetObjectInPooling().Show(labelAt, gain, color);
    AddValueDolla(gain, kCountSeconds);
}

void IdleHomeController::Tap() {
    // While automatic taps run, five a second, the player's own add nothing. The automatic ones
    // call UpDollaByTap directly and so come without sound or vibration.
    if (autoClickElementButtonBuffHomes->isUsing) return;
    PlaySound(Clips().coinDropAudioClip);
    Vibration::Vibrate();
    UpDollaByTap();
}

// A running count is ended first, because its later steps would overwrite the balance read here. A
// negative stored balance is taken as 0.
void IdleHomeController::UpdateDollaTotal() {
    Tweens::Complete(kCountTween);
    SetValueDollaTotal(std::max(0, Prefs().GetInt(DataGame::dollaTotal)), false);
}

void IdleHomeController::AddValueDolla(int dollaAdd, float duration) {
    // The store has the last word: the PvP gift box adds to it too.
    UpdateDollaTotal();
    // A double holds every int exactly, whereas a float starts to skip whole numbers above
    // 16,777,216. At the end of the count std::lerp gives exactly the target.
    const double from = dollaTotal;
    const double to = SaturatedSum(dollaTotal, dollaAdd);
    // Stored as it is earned; the count only shows it.
    DRUtility::SetIntSave(DataGame::dollaTotal, static_cast<int>(to));
    const auto step = [=, this](float t) {
        SetValueDollaTotal(static_cast<int>(std::lerp(from, to, double{t})), false);
    };
    Tweens::Value(*this, 0, 1, duration, step).Real().SetId(kCountTween).OnComplete([=, this] {
        SetValueDollaTotal(static_cast<int>(to), true);
    });
}

// The steps of a count pass false for isSave: storing a number from halfway would put the balance
// below what was earned. Only the label is kept from going negative; dollaTotal and the callback
// get the value as given.
void IdleHomeController::SetValueDollaTotal(int dolla, bool isSave) {
    dollaTotal = dolla;
    if (isSave) DRUtility::SetIntSave(DataGame::dollaTotal, dolla);
    dollaTotalText->SetText("<sprite=0> " + WithThousands(std::max(dolla, 0)));
    callbackTextDolla(dolla);
}

void IdleHomeController::StartBonusDolla() {
    bonusCoinBoxObject->SetActive(true);
    bonusCoinFX->Play();
}

void IdleHomeController::EndBonusDolla() {
    bonusCoinFX->Stop();
    bonusCoinBoxObject->SetActive(false);
}

void IdleHomeController::ShowBonusSpeed(bool isOn) {
    bonusSpeedBoxObject->SetActive(isOn);
    UpdateDollaUpOneSecond();
}

void IdleHomeController::StartAutoClick() {
    // Cancels a repeat that is already scheduled, so that starting twice does not leave two of
    // them earning side by side.
    EndAutoClick();
    InvokeRepeating(kAutoClick, kAutoClickPeriod, kAutoClickPeriod, [this] { UpDollaByTap(); });
}

void IdleHomeController::EndAutoClick() { CancelInvoke(kAutoClick); }

}  // namespace wk
