#include "talking/pet/AskWaitPlayTalkingPopup.h"

#include <limits>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/audio/Vibration.h"
#include "foundation/popups/EarnCoinsPopup.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/saving/GetSetTimeSave.h"
#include "talking/pet/TalkingManager.h"
#include "talking/screen/TalkingUI.h"

namespace wk {
namespace {

/// The countdown's term, which is also its tween's id.
constexpr char kDetail[] = "DetailAskWaitPlayTalking";
constexpr int kSecondsInMinute = 60;
/// A clock set far back must not overflow the count.
constexpr double kLongestWait = std::numeric_limits<int>::max() / 2.0;

double SecondsLeft() {
    return AskWaitPlayTalkingPopup::secondWait -
           TotalSeconds(GetSetTimeSave::GetTimeToNow(DataGame::dateTimeWaitPlayTalking));
}

}  // namespace

void AskWaitPlayTalkingPopup::Awake() {
    OnTap(skipWithCoinButton, [this] { SkipWithCoins(); });
    OnTap(skipWithAdsButton,
          [this] { WatchVideo(DataGame::fb_Position_AskWaitPlayTalking, [this] { HandleHide(); }); });
    OnTap(homeButton, [this] { AfterInterstitial([this] { GoHome(); }); });
}

bool AskWaitPlayTalkingPopup::CheckWaitPlay() { return SecondsLeft() > 0; }

void AskWaitPlayTalkingPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    isPaying_ = false;
    skipWithCoinText->SetText(Format(Translate("SkipWithCoin"), coinCanSkip));
    UpdateData();
    TalkingManager::Instance().UpStateMicroTalkingManager(false);
}

void AskWaitPlayTalkingPopup::Hide() {
    UIBase::Hide();
    Surroundings::SetBottomNativePanel(false);
    TalkingManager::Instance().UpStateMicroTalkingManager(true);
}

void AskWaitPlayTalkingPopup::UpdateData() {
    // A stamp in the future (the clock was set back) holds the wait until a minute after it.
    const auto remaining = static_cast<float>(std::trunc(std::clamp(SecondsLeft(), 0.0, kLongestWait)));
    const auto show = [this](float seconds) { ShowSecondsLeft(static_cast<int>(std::lround(seconds))); };
    show(remaining);
    Tweens::Kill(kDetail);
    Tweens::Value(*this, remaining, 0, remaining, show).Linear().SetId(kDetail).OnComplete([this] { HandleHide(); });
}

void AskWaitPlayTalkingPopup::ShowSecondsLeft(int seconds) {
    const std::string time = fmt::format("{:02}:{:02}", seconds / kSecondsInMinute, seconds % kSecondsInMinute);
    detailText->SetText(Format(Translate(kDetail), time));
}

void AskWaitPlayTalkingPopup::HandleHide() {
    Tweens::Kill(kDetail);
    GetSetTimeSave::SetTime(DataGame::dateTimeWaitPlayTalking, DateTime());
    Hide();
    TalkingManager::Instance().ResetNumberAngry();
}

void AskWaitPlayTalkingPopup::SkipWithCoins() {
    if (isPaying_) return;
    if (!Game().CheckCanReduceCoin(coinCanSkip)) {
        Game().earnCoinsPopup->Show();
        Vibration::Vibrate(DataGame::numberPowerVibration);
        return;
    }
    isPaying_ = true;
    {
        // The wait that is paid for ends in the same save as the payment; the popup leaves a moment later.
        const Preferences::SaveTogether together(Prefs());
        Game().AddValueCoin(-coinCanSkip);
        GetSetTimeSave::SetTime(DataGame::dateTimeWaitPlayTalking, DateTime());
    }
    BlockInput(true);
    Tweens::Delay(*this, GameManager::kCoinSeconds, [this] {
        HandleHide();
        BlockInput(false);
    });
}

/// The wait and the anger stay for the next visit.
void AskWaitPlayTalkingPopup::GoHome() {
    Hide();
    TalkingManager::Instance().talkingUI->Leave([] { Game().ChangePhaseHome(); });
}

void AskWaitPlayTalkingPopup::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !Opening()) return;
    if (CheckWaitPlay()) {
        UpdateData();
    } else {
        // Left running, the countdown would end a later wait.
        Tweens::Kill(kDetail);
        Hide();
    }
}

}  // namespace wk
