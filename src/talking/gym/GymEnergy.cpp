/*
 * Keeps the stored energy and works out its recovery from a saved time stamp, so time spent with
 * the app closed counts too. UpdateData reads the stored value, lets Recover add what is due and
 * writes both texts; it runs at the start, on regaining focus, after each change and every second
 * below the cap. Changes go through SetEnergy, which keeps the member and the save alike.
 */
#include "talking/gym/GymEnergy.h"

#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/timing/TimingManager.h"
#include "talking/gym/GymUI.h"
#include "talking/minigame/MiniGameInTalkingManager.h"

namespace wk {

namespace {

std::string ClockText(std::chrono::seconds span) {
    const std::chrono::hh_mm_ss time(span);
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

void GymEnergy::Start() {
    TimingManager::Instance().callbackNextSecond.Add(this, &GymEnergy::CallbackNextSecond);
    UpdateData();
}

void GymEnergy::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) UpdateData();
}

void GymEnergy::CallbackNextSecond() {
    if (energyCurrent_ < energyMax) UpdateData();
}

void GymEnergy::UpdateData() {
    // Without a saved value the energy is full.
    energyCurrent_ = std::max(0, Prefs().GetInt(DataGame::energyGym, energyMax));
    if (energyCurrent_ < energyMax) Recover();

    GymUI& screen = *MiniGames().gymUI;
    screen.UpdateValueTextEnergy(Format("{0}/{1}", energyCurrent_, energyMax));
    if (energyCurrent_ >= energyMax) screen.UpdateValueTextTimeRecoveryEnergy({});
}

void GymEnergy::Recover() {
    const TimeSpan elapsed = GetSetTimeSave::GetTimeToNow(DataGame::dateTimeStartRecoveryEnergy);
    // A stamp in the future (the clock was turned back): nothing moves until it has passed.
    if (elapsed <= TimeSpan::zero()) return;

    // The period must stay above zero, as the elapsed time is divided by it.
    const std::chrono::seconds period(recoveryOneEnergySecond);
    const TimeSpan begun = elapsed % period;
    if (const std::int64_t points = elapsed / period; points > 0) {
        // Moves the stamp past the periods credited but keeps the part begun. After 750 seconds
        // with a period of 300, 2 points are added and the stamp is set 150 seconds back.
        GetSetTimeSave::SetTime(DataGame::dateTimeStartRecoveryEnergy, DateTime::Now() - begun);
        // The cap is applied in 64 bits, before the cast, so a very long absence cannot overflow
        // the int.
        SetEnergy(static_cast<int>(std::min<std::int64_t>(energyCurrent_ + points, energyMax)));
    }
    // Rounding the begun part down keeps the countdown at 1 second or more.
    const auto energyRecoveryTotalSecond = period - std::chrono::floor<std::chrono::seconds>(begun);
    MiniGames().gymUI->UpdateValueTextTimeRecoveryEnergy(ClockText(energyRecoveryTotalSecond));
}

void GymEnergy::ReduceEnergy() {
    // Below the cap a period is already running, and goes on.
    if (energyCurrent_ >= energyMax) GetSetTimeSave::SetTime(DataGame::dateTimeStartRecoveryEnergy);
    // Stored before UpdateData, which reads the energy back from the save.
    SetEnergy(std::max(0, energyCurrent_ - 1));
    UpdateData();
}

void GymEnergy::FullEnergy() {
    SetEnergy(energyMax);
    UpdateData();
    PlaySound(Clips().energyRecoverAudioClip);
}

void GymEnergy::SetEnergy(int energy) {
    energyCurrent_ = energy;
    DRUtility::SetIntSave(DataGame::energyGym, energy);
}

}  // namespace wk
