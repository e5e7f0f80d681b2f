/*
 * Plays audio ads over the main screens, one at a time, in a loop of timed attempts. When the kit
 * has started, Schedule sets the first attempt; ShowCondition then creates an ad for the open
 * screen or waits until one opens. ShowAd waits for the ad to load, shows it and closes it when
 * its screen goes. Each finished or failed attempt schedules the next, through HandleEvent if the
 * ad was playing and through CloseAd if not. Screens must give their place by SetAnchor, or no ad
 * can open on them.
 */
#include "ads/audio/PlayOnController.h"

#include <algorithm>

#include "ads/AdPolicy.h"
#include "ads/attribution/Revenue.h"
#include "data/InformationProject.h"
#include "engine/scene/Camera.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/DebugCustom.h"

namespace wk {

namespace {

constexpr char kAttempt[] = "ShowCondition";
constexpr int kFirstAdSeconds = 15;
constexpr int kBetweenAdsSeconds = 40;
constexpr float kSettleSeconds = 1;
constexpr float kActionBtnDelayShowTime = 5;
constexpr int kTestLogLevel = 2;

AudioAdKit& Kit() { return Service<AudioAdKit>(); }

// World y points up, so {0, 1} is the top left corner of the rectangle and {1, 0} the bottom
// right.
AudioAdUnit::Area AreaOf(const Node& rect) {
    const Vec2 topLeft = Camera::Main().WorldToScreen(rect.WorldRect().At({0, 1}));
    const Vec2 bottomRight = Camera::Main().WorldToScreen(rect.WorldRect().At({1, 0}));
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace

void PlayOnController::Awake() {
    if (!Claim()) return;
    const InformationProject& project = Project();
    const bool isTest = project.isAdsTest;
    Kit().Start(isTest ? project.apiKeyAudioAdsTest : project.apiKeyAudioAds,
                isTest ? project.storeIdAudioAdsTest : project.storeIdAudioAds, [this] {
                    // No attempt is timed before the kit is ready, so the first delay counts from
                    // here and not from the start of the game.
                    isInited_ = true;
                    Schedule(DataGame::time_Delay_Show_AudioAds_Between_StartToAudioAds_FBRemote, kFirstAdSeconds);
                });
    Kit().SetLogLevel(isTest ? kTestLogLevel : 0);
}

void PlayOnController::OnApplicationFocus(bool hasFocus) { Kit().SetPaused(!hasFocus); }

void PlayOnController::SetAnchor(OpenOn place, UIBase& screen, Node& rect) {
    anchors_.at(static_cast<std::size_t>(place)) = {&screen, &rect};
}

void PlayOnController::CallbackUiOtherShow(UIBase& uiBase) {
    const auto isItsScreen = [&uiBase](const Anchor& anchor) { return anchor.screen == &uiBase; };
    // Screens that have an anchor are not recorded here; IsOpen asks them directly.
    if (std::ranges::none_of(anchors_, isItsScreen)) uIBaseCurrentOpening_ = &uiBase;
}

bool PlayOnController::IsOpen(OpenOn place) const {
    const UIBase* screen = anchors_.at(static_cast<std::size_t>(place)).screen;
    return screen && screen->isOpenning;
}

std::optional<PlayOnController::OpenOn> PlayOnController::OpenScreen() const {
    // If several are open at once, the first in this order gets the ad.
    for (const OpenOn place : {OpenOn::Home, OpenOn::Smash, OpenOn::Glanvor, OpenOn::Talking}) {
        if (IsOpen(place)) return place;
    }
    return std::nullopt;
}

bool PlayOnController::CheckCanShow() {
    // The ignore flag is read first and cleared by reading, so it costs exactly one attempt, even
    // if the remote switch or the turn would have refused that one as well.
    return !std::exchange(isIgnore_, false) && Flag(DataGame::isShowAudioAds_FBRemote, true) && HasReachedAdTurn();
}

void PlayOnController::Schedule(const char* delayKey, int fallback) {
    // Keeps at most one attempt pending: a new schedule replaces the old one and its delay starts
    // afresh.
    CancelInvoke(kAttempt);
    Invoke(kAttempt, static_cast<float>(Prefs().GetInt(delayKey, fallback)), [this] { ShowCondition(); });
}

void PlayOnController::ScheduleNext() {
    Schedule(DataGame::time_Delay_Show_AudioAds_Between_AudioAdsToAudioAds_FBRemote, kBetweenAdsSeconds);
}

void PlayOnController::ShowCondition() {
    if (const std::optional<OpenOn> place = OpenScreen()) return CreateAd(*place);
    waitRoutine_.Stop();
    waitRoutine_ = StartRoutine(WaitForMainScreen());
}

Routine PlayOnController::WaitForMainScreen() {
    co_await Until([this] { return OpenScreen().has_value(); });
    co_await Seconds(kSettleSeconds);
    // The screen may have closed again during the pause, so ShowCondition looks once more and can
    // go back to waiting.
    ShowCondition();
}

void PlayOnController::CreateAd(OpenOn place) {
    // Returns without scheduling, which ends the loop of attempts. The refusals below go through
    // CloseAd and are tried again later.
    if (IsAdsRemoved()) return DebugCustom::Log("CloseAudioAds, Removed Ads");
    const Node* rect = anchors_.at(static_cast<std::size_t>(place)).rect;
    if (!isInited_ || !CheckCanShow() || !rect) return CloseAd();

    if (adUnit_) {
        adUnit_->Close();
        adUnit_->Release();
        // A released unit reports nothing more.
        if (std::exchange(isShowing, false)) callbackEndShow();
    }
    using enum AudioAdUnit::Position;
    adUnit_ = Kit().CreateUnit(AudioAdKit::UnitType::AudioLogoAd);
    adUnit_->LinkLogo(AreaOf(*rect), place == OpenOn::Talking ? TopRight : TopLeft);
    adUnit_->SetActionButton(bBehavior, kActionBtnDelayShowTime);
    adUnit_->onEvent = [this](AudioAdUnit::Event event) { HandleEvent(event); };
    adUnit_->onImpression = [this](const auto& impression) { HandleImpression(impression); };
    showRoutine_.Stop();
    showRoutine_ = StartRoutine(ShowAd(place));
}

Routine PlayOnController::ShowAd(OpenOn place) {
    co_await Until([this] { return adUnit_->IsAdAvailable(); });
    co_await Until([this] { return !CheckClose(); });
    // The ad may have run out while the line above was waiting, so it is asked again.
    if (adUnit_->IsAdAvailable()) adUnit_->Show();
    // Leaving the screen that the ad was made for ends it, even if another main screen opens.
    co_await Until([this, place] { return CheckClose() || !IsOpen(place); });
    CloseAd();
}

void PlayOnController::CloseAd() {
    showRoutine_.Stop();
    if (adUnit_) adUnit_->Close();
    // Only a unit that is playing reports its close.
    if (!isShowing) ScheduleNext();
}

// Show and Close keep `isShowing` and the two callbacks in step. Close also schedules the next
// attempt, which CloseAd leaves out while an ad is playing, so that each ad schedules just one.
void PlayOnController::HandleEvent(AudioAdUnit::Event event) {
    DebugCustom::LogFormat("PlayOn: Event {0}", static_cast<int>(event));
    if (event == AudioAdUnit::Event::Show) {
        isShowing = true;
        callbackStartShow();
    } else if (event == AudioAdUnit::Event::Close) {
        isShowing = false;
        showRoutine_.Stop();
        callbackEndShow();
        ScheduleNext();
    }
}

void PlayOnController::HandleImpression(const AudioAdUnit::Impression& impression) {
    DebugCustom::Log("PlayOn: Impression in " + impression.country);
    // The remote switch is read at the first impression and then kept, so a later change does not
    // count for this object.
    if (!isShowImpression_) isShowImpression_ = Flag(DataGame::isPushAudioAds_FBRemote);
    if (*isShowImpression_) Revenue::ReportAudioAd(impression.revenue);
}

}  // namespace wk
