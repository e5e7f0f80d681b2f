/*
 * Offers coins for the time since the stamp of leaving, up to hourMax hours. CheckCanShow decides
 * whether the absence qualifies, Show works out the reward, and a claim ends in Pay, doubled if a
 * video was watched. isPaid_ allows one payment for each showing, while the saved claim stamp
 * stops a later run from offering the same absence again. Pay relies on values that UpdateData
 * fills in, so Show has to come first.
 */
#include "progression/idle/OfflineRewardPopup.h"

#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/util/StringExtension.h"

namespace wk {
namespace {

constexpr std::chrono::hours kShortestAbsence{1};
constexpr std::chrono::days kLongestAbsence{365};
constexpr int kDollaShortFrom = 1000;
constexpr float kLingerSeconds = 0.5f;

DateTime LeftAt() { return GetSetTimeSave::GetTime(DataGame::dateTimeOutGame); }
TimeSpan TimeAway() { return DateTime::Now() - LeftAt(); }

}  // namespace

void OfflineRewardPopup::Awake() {
    OnTap(claimButton, [this] {
        if (Pay(coinGetted)) LogEvent(DataGame::fbCLAIM_OFFLINE);
    });
    OnTap(claimX2RewardButton,
          [this] { WatchVideo(DataGame::fb_Position_ClaimX2OfflineReward, [this] { Pay(2 * coinGetted); }); });
}

bool OfflineRewardPopup::CheckCanShow() {
    // isGetted is tested first, so a no given because of a claim does not use up the one answer of
    // the run.
    if (isGetted || std::exchange(isChecked, true)) return false;
    // Claimed and then killed: the stamp of leaving is still the one whose absence is paid. Any newer stamp, even one
    // that a clock set back has put earlier, starts another absence.
    if (LeftAt() == GetSetTimeSave::GetTime(DataGame::dateTimeClaimOfflineReward)) return false;
    const TimeSpan away = TimeAway();
    // Exactly one hour qualifies, exactly 365 days does not. A negative absence, from a clock set
    // back, fails the first test.
    return away >= kShortestAbsence && away < kLongestAbsence;
}

void OfflineRewardPopup::ApplicationFocus(bool hasFocus) {
    if (!hasFocus) isGetted = false;
}

void OfflineRewardPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    isPaid_ = false;
    UpdateData();
}

void OfflineRewardPopup::Hide() {
    UIBase::Hide();
    Surroundings::SetBottomNativePanel(false);
}

void OfflineRewardPopup::UpdateData() {
    // Kept from the moment of showing, so that Pay marks this absence even if a newer stamp of
    // leaving is written while the popup is open, for example during the video.
    shownAbsenceLeftAt_ = LeftAt();
    const TimeSpan away = TimeAway();
    // Rounded as a whole, so that 59.7 minutes carry into the hours.
    const std::chrono::hh_mm_ss clock(std::chrono::round<std::chrono::minutes>(away));
    // The hours do not wrap at a day: two days and two hours read as 50.
    timeOfflineText->SetText(Format(Translate("HoursAndMinutes"), fmt::format("{:02}", clock.hours().count()),
                                    fmt::format("{:02}", clock.minutes().count())));
    detailValueGettedText->SetText(Format(Translate("MaxHourOffline"), hourMax));
    dollaInforText->SetText("<sprite=0> " + Format(Translate("PerHour"), numberDollaGettedOnHour));
    coinInforText->SetText("<sprite=0> " + Format(Translate("PerHour"), numberCoinGettedOnHour));

    // The reward uses the exact time, not the rounded minutes on show, and fractions of a coin are
    // cut. 1.25 hours give 7.5, so 7 coins; ten hours are held to 3 and give 18.
    const double hours = std::clamp<double>(TotalHours(away), 0, hourMax);
    const int dollaGetted = static_cast<int>(hours * numberDollaGettedOnHour);
    coinGetted = static_cast<int>(hours * numberCoinGettedOnHour);
    dollaValueGettedText->SetText("<sprite=0>\n" + StringExtension::GetCoinFormatShow(dollaGetted, kDollaShortFrom));
    coinValueGettedText->SetText(Format("<sprite=0>\n{0}", coinGetted));
}

bool OfflineRewardPopup::Pay(int coins) {
    // Set before anything is paid, so a second tap, or a video that ends after the plain claim,
    // adds nothing.
    if (std::exchange(isPaid_, true)) return false;
    isGetted = true;
    // The coins and the mark that this absence is paid reach the file together.
    Preferences::SaveTogether together(Prefs());
    GetSetTimeSave::SetTime(DataGame::dateTimeClaimOfflineReward, shownAbsenceLeftAt_);
    Game().AddValueCoin(coins);
    PrepareHide();
    return true;
}

void OfflineRewardPopup::PrepareHide() {
    // Input stays blocked for the half second that the paid popup lingers, and is released before
    // it hides.
    BlockInput(true);
    Tweens::Delay(*this, kLingerSeconds, [this] {
        BlockInput(false);
        Hide();
    });
}

}  // namespace wk
