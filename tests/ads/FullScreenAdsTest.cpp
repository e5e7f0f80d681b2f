/*
 * Plays full-screen ads against simulated services and checks that each request gets its callback
 * once and that the game runs again afterwards. The fixtures set remote values and outcomes,
 * launch the app, then move time on by frames, seconds or the clock. Video covers rewarded ads,
 * with a scripted kit where the order of events matters; Interstitial covers chains, refusals and
 * nested requests; AppOpen covers the ad shown on returning to the app. Results are read from
 * callback counts, logged events and the views on screen.
 */
#include "ads/display/AppOpenAdManager.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "ads/native/NativeAdsVLTController.h"
#include "ads/native/NativeInterstitial.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "support/AdsApp.h"

namespace wk {

namespace {

using Rewarded = ServicesConfig::Ads::Rewarded;
using Fill = ServicesConfig::Ads::Fill;

struct Video : AdsApp {
    // Holds one entry for each answered request, in the order of the answers, so a refusal can
    // stand before an earlier request's reward.
    std::vector<bool> answers;
    void Request() {
        Mediation().ShowRewardedAd([this](bool isWatched) { answers.push_back(isWatched); });
    }
};

TEST_F(Video, ASecondRequestIsRefusedAndTheFirstKeepsItsReward) {
    services.ads.rewarded = Rewarded::Show;
    Launch();
    Request();
    RunFor(1);
    // The game's time stands still while the video is up.
    EXPECT_EQ(Time::Scale(), 0);
    Request();
    RunFor(4);
    // The second request is refused while the first is still running, so its false comes first.
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_EQ(EventCount("ADS_REWARD_COMPLETED"), 1);
    ExpectGameRuns();
}

TEST_F(Video, EveryFailureAnswersOnceWithANotice) {
    Launch();
    for (const Rewarded outcome :
         {Rewarded::Watched, Rewarded::Skipped, Rewarded::Failed, Rewarded::None, Rewarded::None}) {
        Steering().rewarded = outcome;
        Request();
        RunFor(3.5f);
        EXPECT_EQ(Game().notificationPopup->Opening(), outcome != Rewarded::Watched);
        EXPECT_FALSE(Game().waitingPopup->IsActive() || Mediation().isShowingInterOrReward);
        // The notice is closed by hand so that the next pass sees just its own.
        Game().notificationPopup->Hide();
        RunFor(1);
    }
    Service<ServicesConfig>().network = ServicesConfig::Network::Offline;
    Request();
    EXPECT_EQ(answers, (std::vector{true, false, false, false, false, false}));
    // Skipped, Failed and the two None passes make four failures, and the offline request,
    // answered without waiting, makes the fifth.
    EXPECT_EQ(EventCount("ADS_REWARD_FAIL"), 5);
}

TEST_F(Video, ARequestFromTheCallbackWaitsForTheNextVideo) {
    Launch();
    Mediation().ShowRewardedAd([this](bool) { Request(); });
    RunFor(2);
    // The outer callback records nothing, so the single true belongs to the nested request. A
    // refusal would have left a false here.
    EXPECT_EQ(answers, std::vector{true});
}

/// Always has a video, and reports only what the test makes it report.
struct ScriptedKit : MediationKit {
    Handlers handlers;
    void SetHandlers(Handlers given) override { handlers = std::move(given); }
    void StartAdQuality(const std::string&) override {}
    void Start(const std::string&) override {}
    void ValidateIntegration() override {}
    std::string Version() const override { return {}; }
    void SetConsent(bool) override {}
    void SetPaused(bool) override {}
    bool IsRewardedVideoAvailable() const override { return true; }
    // Doing nothing here leaves a request open until the test sends an event through `handlers`.
    void ShowRewardedVideo() override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void LoadBanner() override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
};

/// Launches with the scripted kit in place of the mediation kit, started.
std::shared_ptr<ScriptedKit> LaunchWithScriptedKit(Video& test) {
    test.Launch();
    auto kit = std::make_shared<ScriptedKit>();
    // The kit is provided before Init so that the mediation takes it up and passes it the handlers
    // the tests call.
    Provide<MediationKit>(kit);
    Mediation().Init();
    return kit;
}

TEST_F(Video, AnOutcomeThatNobodyAskedForIsIgnoredAndEarnsNothingLater) {
    using enum MediationKit::RewardedEvent;
    const auto kit = LaunchWithScriptedKit(*this);

    for (const auto event : {ShowFailed, Closed, Rewarded, Closed}) {
        kit->handlers.rewarded(event);
        // The pause after each event gives a delayed reaction time to show itself.
        RunFor(0.3f);
    }
    EXPECT_FALSE(Game().notificationPopup->Opening() || Mediation().isShowingInterOrReward);
    EXPECT_EQ(EventCount("ADS_REWARD_COMPLETED") + EventCount("ADS_REWARD_FAIL"), 0);

    Request();
    kit->handlers.rewarded(Closed);
    RunFor(0.3f);
    // The stray Rewarded above must not be credited to this request, which was closed without a
    // reward of its own.
    EXPECT_EQ(answers, std::vector{false});
}

TEST_F(Video, ARewardReportedJustAfterTheCloseStillCounts) {
    using enum MediationKit::RewardedEvent;
    const auto kit = LaunchWithScriptedKit(*this);
    Request();
    kit->handlers.rewarded(Opened);
    kit->handlers.rewarded(Closed);
    // The reward comes 0.1 seconds after the close, so a close alone must not settle the answer at
    // once.
    RunFor(0.1f);
    kit->handlers.rewarded(Rewarded);
    RunFor(0.3f);
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(Video, OnlyADelayAfterVideosMakesThemHoldBackInterstitials) {
    services.systemLanguage = "vi";
    Remote("interAds_isShowInter_FBRemote");
    for (const int delay : {0, 20}) {
        Remote(DataGame::time_Delay_Show_Inter_Between_RewardToInter_FBRemote, delay);
        Relaunch();
        RunFor(1);
        Request();
        RunFor(1);
        clock.Advance(1);
        int closes = 0;
        Ads().ShowInterstitial([&closes] { ++closes; });
        Frames(4);
        // The caller goes on in both passes, whether the ad was held back or is still open on
        // screen.
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(IsShown("InterstitialAd"), delay == 0) << delay;
        EXPECT_EQ(Prefs().HasKey(DataGame::timeShowInterAds_Between_Reward_Inter), delay != 0) << delay;
        if (delay == 0) continue;
        // One second was inside the 20 held back; 19 more bring the wait to its end.
        clock.Advance(19);
        Ads().ShowInterstitial();
        Frames(4);
        EXPECT_TRUE(IsShown("InterstitialAd"));
    }
}

struct Interstitial : AdsApp {
    int closes = 0;
    Interstitial() { Remote("interAds_isShowInter_FBRemote"); }
    void Request() {
        Ads().ShowInterstitial([this] { ++closes; });
        Frames(4);
    }
};

TEST_F(Interstitial, TheChainEndsWithItsNativeAd) {
    Launch();
    Request();
    Tap("InterstitialAd");
    // Closing the interstitial is not the end: the native ad follows, and the callback waits for
    // that one to close.
    EXPECT_EQ(closes, 0);
    Tap("NativeFullAd");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(EventCount("ad-inters-rev"), 2);
    ExpectGameRuns();

    RunFor(1);
    // With this value two native ads make up the chain, so the count of `showInterstitial` stays
    // at 1 below.
    Prefs().SetInt("interAds_typeShow_2NativeFull_FBRemote", 1);
    Request();
    Tap("NativeFullAd");
    EXPECT_EQ(closes, 1);
    Tap("NativeFullAd");
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(EventCount("showInterstitial"), 1);
    ExpectGameRuns();
}

TEST_F(Interstitial, WhateverTheKitsAnswerTheCallerGoesOn) {
    Launch();
    for (const Fill fill : {Fill::Failed, Fill::Failed, Fill::Failed, Fill::None, Fill::Silent}) {
        Steering().others = fill;
        closes = 0;
        RunFor(1);
        if (fill == Fill::Failed) Request();
        if (fill != Fill::Failed) Ads().ShowInterstitialPriority([this] { ++closes; });
        RunFor(0.2f);
        // Where an ad does come up, it is closed so that the callback is not left waiting.
        if (IsShown("InterstitialAd")) Tap("InterstitialAd");
        EXPECT_EQ(closes, 1);
        ExpectGameRuns();
    }
    NativeInterstitial& empty = *NativeAdsVLTController::Instance().nativeInterstitials.front();
    events.clear();
    empty.Show([this] { ++closes; });
    // The last pass left the count at 1, so 2 means that the empty ad called back during Show
    // itself.
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(empty.isShowing);
    EXPECT_EQ(EventCount("NativeSHOW_INTER_SUCCESS"), 0);
}

TEST_F(Interstitial, ARequestFromTheCallbackKeepsItsOwnCallback) {
    Launch();
    // The next ad has loaded by the time the first one reports its failure.
    Steering().delay = 0;
    Steering().others = Fill::Failed;
    Mediation().LoadInterstitial();
    Mediation().ShowInterstitial([this] {
        Mediation().ShowInterstitial([this] { ++closes; });
        // The nested request must not be answered inside its own call, nor by the failure now
        // being reported.
        EXPECT_EQ(closes, 0);
    });
    RunFor(1);
    EXPECT_EQ(closes, 1);

    // A stray close starts a load, so that the same object can show twice in a row.
    Steering().delay = 0.5f;
    Steering().others = Fill::Show;
    NativeInterstitial& native = *NativeAdsVLTController::Instance().nativeInterstitials.front();
    native.Receive(NativeAdMessage::onAdClosed, "");
    Frames(3);
    native.Show([&] { native.Show([this] { ++closes; }); });
    RunFor(1);
    Tap("NativeFullAd");
    // Closing the first showing runs the outer callback, which opens the second. The inner
    // callback has yet to run, so the count stays.
    EXPECT_EQ(closes, 1);
    Tap("NativeFullAd");
    EXPECT_EQ(closes, 2);
}

TEST_F(Interstitial, ARequestWhileAnAdIsOnItsWayGoesOnAndTakesNothingFromIt) {
    Launch();
    for (const char* language : {"en", "vi"}) {
        services.systemLanguage = language;
        Relaunch();
        events.clear();
        RunFor(2);
        closes = 0;
        int laterCloses = 0;
        Ads().ShowInterstitial([this] { ++closes; });
        Ads().ShowInterstitial([&laterCloses] { ++laterCloses; });
        // The later caller is let go at once, while the first request keeps its mark and its
        // callback.
        EXPECT_EQ(laterCloses, 1) << language;
        EXPECT_TRUE(Mediation().isShowingInterOrReward) << language;
        // Two rounds are enough for the longer chain: "en" has an interstitial and then a native
        // ad, "vi" just the interstitial.
        for (int ad = 0; ad < 2; ++ad) {
            RunFor(0.5f);
            for (const char* view : {"InterstitialAd", "NativeFullAd"}) {
                if (IsShown(view)) Tap(view);
            }
        }
        EXPECT_EQ(closes, 1) << language;
        EXPECT_EQ(laterCloses, 1) << language;
        EXPECT_EQ(EventCount("showInterstitial"), 1) << language;
        EXPECT_EQ(EventCount("showNativeFull"), language == std::string("en") ? 1 : 0) << language;
        ExpectGameRuns();
    }
}

TEST_F(Interstitial, ARefusedRequestLeavesAVideoOnItsWayMarked) {
    services.systemLanguage = "vi";
    services.ads.rewarded = Rewarded::None;
    Launch();
    Prefs().SetInt("openAds_isShowOpenAds_FBRemote", 1);
    Mediation().ShowRewardedAd({});
    Frames(2);
    Mediation().SetIgnoreInter();
    Request();
    EXPECT_EQ(closes, 1);
    // The refused interstitial calls back but must not clear the mark of the pending video, which
    // also keeps the app open ad away.
    EXPECT_TRUE(Mediation().isShowingInterOrReward);
    EXPECT_FALSE(AppOpenAdManager::Instance().CheckCanShowOpenAds());
}

TEST_F(Interstitial, TheOneShotRefusalOutlastsACooldown) {
    services.systemLanguage = "vi";
    Remote(DataGame::time_Delay_Show_Inter_Between_StartGameToInter_FBRemote, 30);
    Launch();
    clock.Advance(10);
    Ads().SetIgnoreInterOneTurn();
    Request();
    // The first request, at 10 seconds, fell within the 30 second cooldown and did not use up the
    // one-shot refusal. At 40 the cooldown is over, so the refusal is spent on the second request
    // and the third one shows.
    clock.Advance(30);
    Request();
    EXPECT_FALSE(IsShown("InterstitialAd"));
    Request();
    EXPECT_TRUE(IsShown("InterstitialAd"));
    EXPECT_EQ(closes, 3) << "the caller goes on as the ad opens";
}

struct AppOpen : AdsApp {
    // Losing and regaining focus stands for leaving the app and coming back.
    void Return() {
        app->SetFocus(false);
        app->SetFocus(true);
        Frames(5);
    }
};

TEST_F(AppOpen, ShowsOnReturnUntilItExpiresAndIsLeftAloneWhileUp) {
    Remote("openAds_isShowOpenAds_FBRemote");
    Launch();
    Return();
    // Coming back while the ad is still up must not load another.
    Return();
    EXPECT_EQ(EventCount("loadAppOpenAd"), 1);
    Tap("AppOpenAd");
    RunFor(1);

    // This is 241 minutes, one more than four hours, by which time the loaded ad counts as
    // expired.
    clock.Advance(241 * 60);
    Return();
    EXPECT_FALSE(IsShown("AppOpenAd"));
    RunFor(1);

    AppOpenAdManager::Instance().ShowAppOpenAd();
    AppOpenAdManager::Instance().RequestAndLoadAppOpenAd();
    RunFor(1);
    EXPECT_EQ(EventCount("showAppOpenAd"), 1);
    ExpectGameRuns();
}

TEST_F(AppOpen, ItsCloseIsHandledOnTheMainLoopAsTheKitMayReportItOnAnotherThread) {
    Remote("openAds_isShowOpenAds_FBRemote");
    Launch();
    Return();
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    ASSERT_TRUE(manager.isShowingAd);
    int closes = 0;
    manager.OnAdClosedEvent.Add(&manager, [&closes] { ++closes; });
    // The button is pressed directly, so the state can be checked before another frame runs.
    Scenes::Root().Find("AppOpenAd")->Find("closeButton")->Get<Button>()->onClick();
    EXPECT_TRUE(manager.isShowingAd);
    EXPECT_EQ(closes + EventCount("ad-aoa-close"), 0);
    Frames(2);
    EXPECT_FALSE(manager.isShowingAd);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(EventCount("ad-aoa-close"), 1);
    // The second load is the replacement requested after the close.
    EXPECT_EQ(EventCount("loadAppOpenAd"), 2);
    ExpectGameRuns();
}

}  // namespace

}  // namespace wk
