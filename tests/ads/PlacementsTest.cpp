/*
 * Checks when ads may appear, what they hold up and which events they report. The app tests fill
 * in language, remote flags and unit ids before Launch, then ask for an ad, let frames or seconds
 * pass, and look at the views shown, the game clock and the event counts. Steering() changes how
 * ad requests are answered while the app is already running. Two suites run once with "en" and
 * once with "vi", so that both ad stacks are covered.
 */
#include "ads/attribution/Revenue.h"
#include "ads/audio/PlayOnController.h"
#include "ads/consent/CMPController.h"
#include "ads/display/BannerCollapsible.h"
#include "ads/display/BannerMrec.h"
#include "ads/display/NativeAdsManager.h"
#include "ads/display/NativeAdsPanel.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "ads/native/NativeAdsVLTController.h"
#include "ads/native/NativeBanner.h"
#include "data/InformationProject.h"
#include "engine/tween/Tween.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/NotificationPopup.h"
#include "platform/ads/ConsentKit.h"
#include "support/AdsApp.h"

namespace wk {

namespace {

using Fill = ServicesConfig::Ads::Fill;
using enum PositionShowCollab;

TEST(AdFigures, AreExact) {
    // The expected value is 1.234567 rounded to a float and widened to double, so the conversion
    // has to pass through single precision to match exactly.
    EXPECT_EQ(Revenue::FromMicros(1'234'567), 1.2345670461654663);
    const DisplayAdsKit::Position position = BannerMrec::PlaceOn({1080, 1920, 480});
    EXPECT_EQ(position.x, 30);
    EXPECT_EQ(position.y, 300);
    // The text is well-formed JSON, so the exception comes from reading the entry and not from its
    // syntax.
    EXPECT_THROW(AdjustEventData::Parse(Json::Parse(R"([{"nameEvent": "a", "adjustType": 0, "token": "a"}])")),
                 JsonError);
}

TEST_F(AdsApp, StoredConsentIsJudgedPurposeByPurpose) {
    using namespace ConsentKeys;
    // Pads to 755 characters: 754 zeros and a final 1, so that only vendor 755 has consent. The
    // second case is the reverse, 754 ones that stop just short of it.
    const std::string vendor = fmt::format("{:0>755}", 1);
    // Character n of a purpose string stands for purpose n. In the third case purpose 7 lacks
    // consent but has legitimate interest, which is enough; the fourth drops that interest and
    // fails. Purpose 1 needs consent itself, so interest in all ten does not save the fifth. The
    // last one names no additional provider after "1~".
    const struct {
        std::string purposes, interests, vendors, additional;
        bool isEnough;
    } cases[] = {
        {"1111111111", "", vendor, "1~2878", true},
        {"1111111111", "", std::string(754, '1'), "1~2878", false},
        {"1100000011", "0000001", vendor, "1~2878", true},
        {"1100000011", "", vendor, "1~2878", false},
        {"0111111111", "1111111111", vendor, "1~2878", false},
        {"1111111111", "", vendor, "1~", false},
    };
    for (const auto& given : cases) {
        Restart();
        files.Write("consent.json", Json::Object({{PURPOSE_CONSENT_KEY, given.purposes},
                                                  {PURPOSE_LI_KEY, given.interests},
                                                  {VENDOR_CONSENT_KEY, given.vendors},
                                                  {VENDOR_LI_KEY, vendor},
                                                  {kAdditionalConsent, given.additional}})
                                        .Dump());
        InstallLocalServices(*app, services);
        // The loop variable is a reference into the array, so the subtraction gives the index of
        // the failing case. A copy would break this.
        EXPECT_EQ(CMPController::IsCMPConsent(), given.isEnough) << &given - cases;
    }
}

TEST_F(AdsApp, OnlyAPaidMessageThatParsesIsReported) {
    Launch();
    // Only the last payload is an amount and a currency. The others have a word for the amount, no
    // currency, or a part too many.
    for (const char* payload : {"much|USD", "15", "1|2|3", "1500000|USD"}) {
        NativeAdsVLTController::Instance().nativeBanner->Receive(NativeAdMessage::OnAdPaidEvent, payload);
    }
    // One count each means that the good message reported all four events and the three bad ones
    // none.
    for (const char* event : {"ad-banner-rev", "ad-banner-close", "adRevenue", "ad_impression"})
        EXPECT_EQ(EventCount(event), 1) << event;
}

struct Collapsible : AdsApp {
    Collapsible() {
        services.systemLanguage = "vi";
        Remote("bannerAds_isShowBanner_FBRemote");
        Remote(DataGame::isShowBannerCollap_FBRemote);
        Remote("Home_Screen_BC_FBRemote", 0);
        // There are units for three positions only; the test of a missing unit relies on
        // Gym_Screen having none.
        services.project.Set("idAndroidBannerCollabs", Json::Array({"home", "edit", "complete"}));
        Launch();
    }
};

TEST_F(Collapsible, TheGameWaitsForItTwoSecondsAtMost) {
    Ads().ShowCollab(Gameplay, true);
    // Passing true stops the game clock until the banner is up or the wait is given up.
    EXPECT_EQ(Time::Scale(), 0);
    RunFor(0.5f);
    EXPECT_TRUE(IsShown("CollapsibleAd") && !IsShown("MediationBanner"));
    ExpectGameRuns();

    // Answers now take three seconds, longer than the game is willing to wait.
    Steering().delay = 3;
    Ads().ShowCollab(Gameplay, true);
    // 2.1 seconds is past the limit but short of the answer, so only the time limit can have set
    // the game going again.
    RunFor(2.1f);
    ExpectGameRuns();
    // 4.1 seconds in all: the answer has come, but too late, and the ordinary banner keeps its
    // place.
    RunFor(2);
    EXPECT_TRUE(!IsShown("CollapsibleAd") && IsShown("MediationBanner"));
}

TEST_F(Collapsible, ARequestRightAfterTheLoadEndsTheWaitOfTheOneBefore) {
    // This request stops the game clock, which is why the tween below has to run in real time.
    Ads().ShowCollab(Gameplay, true);
    // Asks in every frame, after the kit has answered and before the routine goes on.
    Tweens::Value(Game(), 0, 1, 0.4f, [](float) { Ads().ShowCollab(Completed_Screen, false); }).Real();
    RunFor(3);
    ExpectGameRuns();
    // The last request passed false, so its banner stays hidden after loading until
    // SetContinueToShowLoadDone releases it.
    EXPECT_FALSE(IsShown("CollapsibleAd"));
    BannerCollapsible::Instance().SetContinueToShowLoadDone();
    Frames(2);
    EXPECT_TRUE(IsShown("CollapsibleAd"));
}

TEST_F(Collapsible, NeverComesUpOverTheRectangle) {
    Prefs().SetInt("mrecBanner_IsShowMREC_FBRemote", 1);
    BannerMrec::Instance().ToggleBannerMREC(true);
    Ads().ShowCollab(Gameplay, true);
    // The refusal comes within the call itself: no frame has run yet and the clock was never
    // stopped.
    EXPECT_EQ(Time::Scale(), 1) << "a refused banner holds nothing up";
    RunFor(1);
    EXPECT_FALSE(IsShown("CollapsibleAd"));

    // A load that began before the rectangle ends under it.
    BannerMrec::Instance().ToggleBannerMREC(false);
    Ads().ShowCollab(Completed_Screen, false);
    BannerMrec::Instance().ToggleBannerMREC(true);
    RunFor(1);
    // Without this release the banner would stay hidden anyway, and the check below would prove
    // nothing about the rectangle.
    BannerCollapsible::Instance().SetContinueToShowLoadDone();
    Frames(2);
    EXPECT_FALSE(IsShown("CollapsibleAd"));
    EXPECT_TRUE(IsShown("RectangleAd"));
}

TEST_F(Collapsible, AMissingUnitIsAFailedLoad) {
    // With the ordinary banner switched off first, its return below can only come from the
    // fallback after the failed load.
    Ads().ToggleBanner(false);
    Ads().ShowCollab(Gym_Screen, true);
    Frames(2);
    EXPECT_TRUE(IsShown("MediationBanner"));
    ExpectGameRuns();
}

struct FirstFetchFails : AdsApp, testing::WithParamInterface<const char*> {};

TEST_P(FirstFetchFails, AndStillNoAdComesUnasked) {
    services.systemLanguage = GetParam();
    services.remote.status = ServicesConfig::Remote::Status::Failure;
    Launch();
    // The flags are on although the fetch failed, so what holds the ads back below is not a flag
    // that is off.
    ASSERT_TRUE(Flag(DataGame::isShowBannerCollap_FBRemote) && Flag(DataGame::isShowAudioAds_FBRemote));
    Ads().ShowCollab(Gameplay, true);
    Frames(2);
    ExpectGameRuns();
    RunFor(20);
    EXPECT_FALSE(Ads().IsCollabShowing());
    EXPECT_EQ(EventCount("showAudioAd"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothStacks, FirstFetchFails, testing::Values("en", "vi"));

struct AdsSwitchedOff : AdsApp, testing::WithParamInterface<const char*> {};

// Every unit id and remote flag is filled in, which leaves showAds as the only reason to refuse.
TEST_P(AdsSwitchedOff, EveryFormatRefusesAndCallersGoOnAtOnce) {
    services.systemLanguage = GetParam();
    services.project.Set("showAds", false);
    services.project.Set("idAndroidNativeAds", Json::Array({"native"}));
    services.project.Set("idAndroidBannerCollabs", Json::Array({"home", "edit"}));
    services.project.Set("androidNativeCollabKeys", Json::Array({"collab"}));
    services.project.Set("apiKeyAudioAds", "key");
    for (const char* key :
         {"interAds_isShowInter_FBRemote", "openAds_isShowOpenAds_FBRemote", "openAds_ABTestInSplash_FBRemote",
          "bannerAds_isShowBanner_FBRemote", "mrecBanner_IsShowMREC_FBRemote", "isShowBannerCollap_FBRemote",
          "isShowAudioAds_FBRemote"}) {
        Remote(key);
    }
    Launch();
    RunFor(3);
    int closes = 0;
    Ads().ShowInterstitial([&closes] { ++closes; });
    Ads().ShowInterstitialPriority([&closes] { ++closes; });
    // No frame has run since the two calls, so both callbacks must have been called before the
    // calls returned.
    EXPECT_EQ(closes, 2);
    Ads().ToggleBanner(true);
    Ads().ShowCollab(Gameplay, true);
    BannerMrec::Instance().ToggleBannerMREC(true);
    NativeAdsManager::Instance().ShowBottomNativeAdsPanel();
    // Leaving and coming back is the moment for an app open ad.
    app->SetFocus(false);
    app->SetFocus(true);
    // Long enough for an audio ad, which the audio test below sees within 16 seconds when ads are
    // on.
    RunFor(20);
    for (const char* view : {"InterstitialAd", "NativeFullAd", "AppOpenAd", "MediationBanner", "NativeBannerAd",
                             "CollapsibleAd", "NativeCollabAd", "RectangleAd", "AudioLogoAd"}) {
        EXPECT_FALSE(IsShown(view)) << view;
    }
    EXPECT_FALSE(NativeAdsManager::IsBottomPanelActive());
    ExpectGameRuns();

    bool isWatched = false;
    Mediation().ShowRewardedAd([&isWatched](bool watched) { isWatched = watched; });
    RunFor(1);
    EXPECT_TRUE(isWatched) << "a video is what the player asks for";
}

INSTANTIATE_TEST_SUITE_P(BothStacks, AdsSwitchedOff, testing::Values("en", "vi"));

TEST_F(AdsApp, ANativePanelTriesThreeRequestsAndRecoversAtTheNextRefresh) {
    services.project.Set("idAndroidNativeAds", Json::Array({"a", "b"}));
    Launch();
    NativeAdsManager::Instance().ShowBottomNativeAdsPanel();
    const Node& filled = *NativeAdsManager::Instance().bottomNativeAdsPanel->loadedObject;
    RunFor(3);
    for (const Fill fill : {Fill::None, Fill::Show}) {
        // Looks at the state left by the previous round before steering the next: filled at first,
        // then hidden after a minute without fill.
        EXPECT_EQ(filled.IsShown(), fill == Fill::None);
        Steering().others = fill;
        RunFor(60);
    }
    EXPECT_TRUE(filled.IsShown());
    // One request that fills at the start, three that fail during the minute without fill, and one
    // that fills at the next refresh. Only the two filled ones earn revenue.
    EXPECT_EQ(EventCount("loadNativeAd"), 5);
    EXPECT_EQ(EventCount("ad-native-rev"), 2);
}

TEST_F(AdsApp, AudioAdsGoOnAfterAPopupARefusalAndADestroyedScreen) {
    Remote(DataGame::isShowAudioAds_FBRemote);
    services.project.Set("apiKeyAudioAds", "key");
    Launch();
    PlayOnController& audioAds = PlayOnController::Instance();
    // Steps single frames, 60 to a second, and stops at the first one in which an ad plays, so the
    // time is an upper limit.
    const auto playsWithin = [&](int seconds) {
        for (int frame = 0; frame < seconds * 60 && !audioAds.isShowing; ++frame) Frames();
        return audioAds.isShowing;
    };
    ASSERT_TRUE(playsWithin(16));
    Game().notificationPopup->Show();
    RunFor(1);
    EXPECT_FALSE(audioAds.isShowing);
    Game().notificationPopup->Hide();

    audioAds.SetIgnore();
    // Nothing else is open here, so it is the refusal alone that keeps the next ad away for this
    // minute.
    EXPECT_FALSE(playsWithin(60));
    UIBase& screen = Make<UIBase>();
    screen.Show();
    EXPECT_FALSE(playsWithin(30));
    screen.node().Destroy();
    // A destroyed screen was never hidden. If it still counted as open, no audio ad would ever
    // play again.
    EXPECT_TRUE(playsWithin(1));
}

}  // namespace

}  // namespace wk
