/*
 * Runs one timed buff from saved time stamps. A tap takes the day's free turn or plays a video;
 * Use then stamps the start, and UpdateState works out from that stamp how much time is left.
 * SetUsing raises onStart and onEnd only when isUsing really changes, so refreshing the state does
 * not repeat them. When focus returns, the start stamp is moved on by the time away, so the buff
 * does not run down meanwhile.
 */
#include "progression/idle/ElementButtonBuffHome.h"

#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "foundation/widgets/StateImages.h"

namespace wk {
namespace {

struct BuffNames {
    const char* member;
    const char* placement;
};

// Indexed by the value of BuffGetDollaType, so the rows must keep the order of the enum.
constexpr BuffNames kNames[] = {{"BonusCoin", DataGame::fb_Position_BonusMoney},
                                {"BonusSpeed", DataGame::fb_Position_BonusSpeed},
                                {"AutoClick", DataGame::fb_Position_AutoClick}};

constexpr char kFree[] = "Free";
constexpr char kUsing[] = "Using";
constexpr char kOutGame[] = "OutGame_Using";
constexpr float kTintSeconds = 0.13f;

const BuffNames& NamesOf(BuffGetDollaType type) { return kNames[static_cast<int>(type)]; }

}  // namespace

// Gives each type of buff its own stamps, such as "FreeBonusCoin" and "UsingBonusCoin". Changing a
// prefix or a member name would lose touch with stamps already saved.
std::string ElementButtonBuffHome::Key(std::string_view prefix) const {
    return std::string(prefix) + NamesOf(buffGetDollaType).member;
}

void ElementButtonBuffHome::Awake() { button->onClick.Add(this, &ElementButtonBuffHome::Tap); }

void ElementButtonBuffHome::SetData() {
    isFree = GetSetTimeSave::IsFreeToday(Key(kFree));
    UpdateState();
}

void ElementButtonBuffHome::UpdateState() {
    freeObject->SetActive(isFree);
    adsObject->SetActive(!isFree);
    if (isFree) {
        detailText->SetTerm("Free");
        timeExpireText->node().SetActive(false);
        return;
    }
    const double elapsed = TotalSeconds(GetSetTimeSave::GetTimeToNow(Key(kUsing)));
    // With 300 seconds in all and 120 elapsed, 180 are left. A negative value, from a clock set
    // back, counts as expired.
    if (elapsed >= 0 && elapsed < secondExpire) return CountDown(secondExpire - static_cast<float>(elapsed));
    countdown_.Complete();
    SetUsing(false);
    detailText->SetText("0/1");
}

void ElementButtonBuffHome::CountDown(float seconds) {
    SetUsing(true);
    detailText->SetText("1/1");
    const auto show = [this](float left) {
        // Only minutes and seconds are printed, so secondExpire has to stay below an hour.
        // Fractions are cut: 59.7 seconds read as 00:59.
        const std::chrono::hh_mm_ss clock(std::chrono::seconds(static_cast<int>(left)));
        mashExpireImage->fillAmount = left / secondExpire;
        timeExpireText->SetText(fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count()));
    };
    show(seconds);
    // The old countdown has to go first: its completion handler could still fire and end the buff
    // that was just restarted.
    countdown_.Kill();
    countdown_ = Tweens::Value(*this, seconds, 0, seconds, show).Linear().SetId(Tweens::IdOf(*this, "Expire"));
    countdown_.OnComplete([this] {
        // A new day can make isFree true while the buff still runs; the free label then has to
        // stay.
        if (!isFree) detailText->SetText("0 /1");
        SetUsing(false);
    });
}

void ElementButtonBuffHome::SetUsing(bool isRunning) {
    timeExpireText->node().SetActive(isRunning);
    // The new value is stored before the event goes out, so listeners that read isUsing already
    // see it.
    if (std::exchange(isUsing, isRunning) != isRunning) (isRunning ? onStart : onEnd)();
}

void ElementButtonBuffHome::Tap() {
    if (isUsing) return;
    PlayTap();
    if (!std::exchange(isFree, false)) return WatchVideo(NamesOf(buffGetDollaType).placement, [this] { Use(); });
    // The day's free use is spent in the save that starts the buff.
    Preferences::SaveTogether together(Prefs());
    GetSetTimeSave::SetTime(Key(kFree));
    Use();
}

void ElementButtonBuffHome::Use() {
    GetSetTimeSave::SetTime(Key(kUsing));
    UpdateState();
}

// If the buff started at 10:00, focus was lost at 10:02 and came back at 10:10, the start moves to
// 10:08 and two minutes are still all that has elapsed. isAwayStamped_ makes sure that the stamp
// of leaving was set in this run; an older one would shift the start by the wrong amount.
void ElementButtonBuffHome::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        isAwayStamped_ = isUsing;
        if (isUsing) GetSetTimeSave::SetTime(Key(kOutGame));
        return;
    }
    if (std::exchange(isAwayStamped_, false) && isUsing) {
        const TimeSpan away = GetSetTimeSave::GetTimeToNow(Key(kOutGame));
        GetSetTimeSave::SetTime(Key(kUsing), GetSetTimeSave::GetTime(Key(kUsing)) + away);
    }
    SetData();
}

void ElementButtonBuffHome::SetInteractive(bool isEnable) {
    button->interactable = isEnable;
    stateImages->SetStateWithColorDefault(isEnable, kTintSeconds);
    if (isEnable || !isUsing) return;
    GetSetTimeSave::SetTime(Key(kUsing), {});
    UpdateState();
}

}  // namespace wk
