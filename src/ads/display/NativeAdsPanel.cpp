/*
 * Loads a native ad about once a minute and draws it into the panel's widgets. Loading and drawing
 * run apart and meet in outcome_: HandleInitCompleteAction sets it to Pending, HandleLoad or
 * Request settles it, and FillOnOutcome waits for that and resets it. nativeAd_ holds an ad that
 * is loaded but not yet drawn, and nativeAdSave_ the one on display, so the old ad stays up while
 * the next one loads.
 */
#include "ads/display/NativeAdsPanel.h"

#include "ads/AdPolicy.h"
#include "ads/AdsManager.h"
#include "ads/attribution/AdjustManager.h"
#include "ads/display/NativeAdsManager.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "data/InformationProject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/util/DebugCustom.h"
#include "foundation/util/ListExtension.h"

namespace wk {

namespace {

constexpr float kFirstRefreshSeconds = 1;
constexpr float kRefreshSeconds = 60;
constexpr std::size_t kRetries = 2;
constexpr float kMostStars = 5;

void Discard(std::shared_ptr<NativeAd>& ad) {
    if (const auto old = std::exchange(ad, nullptr)) old->Destroy();
}

void SetPicture(Image* image, const std::string& name) {
    // An empty name clears the picture, so none is left over from the previous ad.
    if (image) image->picture = name.empty() ? nullptr : Pictures::Get(name);
}

void SetWords(Text* text, const std::string& words) {
    if (text) text->SetText(words);
}

void Register(NativeAd& ad, NativeAd::View view, const Component* shownBy, std::string_view refusal) {
    // The kit learns which node shows each part of the ad. An absent widget is skipped, and a
    // refused registration is only logged.
    if (shownBy && !ad.Register(view, shownBy->node().InstanceId())) DebugCustom::Log(refusal);
}

}  // namespace

void NativeAdsPanel::Show() {
    if (!IsAdsRemoved()) node().SetActive(true);
}

void NativeAdsPanel::Start() {
    // The first try comes after 1 s and the next ones at 61 s, 121 s and so on.
    InvokeRepeating("UpdateNatives", kFirstRefreshSeconds, kRefreshSeconds, [this] { UpdateNatives(); });
}

void NativeAdsPanel::OnEnable() {
    // A panel without a drawn ad starts waiting again, and an outcome that arrived in the meantime
    // is picked up at once. A drawn ad is kept.
    if (!nativeAdSave_) RestartFill();
}

void NativeAdsPanel::UpdateNatives() {
    // A tick without internet or a ready ad kit changes nothing, and the next one tries again.
    if (Mediation().CheckInternet() && Ads().isAdmobInited) HandleInitCompleteAction();
}

void NativeAdsPanel::HandleInitCompleteAction() {
    DebugCustom::Log("Native Init");
    // Must come before Request, which can settle the outcome at once when there are no units.
    outcome_ = Outcome::Pending;
    if (IsAdsRemoved()) {
        DebugCustom::Log("Native Init, RemoveAds State");
        Hide();
    }
    countResquestNative_ = 0;
    Request(0);
    RestartFill();
}

void NativeAdsPanel::Request(std::size_t unit) {
    const InformationProject& project = Project();
    if (unit >= project.idAndroidNativeAds.size()) {
        outcome_ = Outcome::Failed;
        return;
    }
    // The test unit gets no retries, so its first failure is final.
    if (project.isAdsTest) countResquestNative_ = kRetries;
    // The reply goes through a handle because the panel may be gone by the time the load ends.
    Service<DisplayAdsKit>().LoadNativeAd(
        project.isAdsTest ? project.idTestNative : project.idAndroidNativeAds[unit],
        [self = Handle(this)](std::shared_ptr<NativeAd> ad, const std::string& error) {
            if (self) self->HandleLoad(std::move(ad), error);
        });
    Attribute(AdjustType::ad_native_load);
}

void NativeAdsPanel::HandleLoad(std::shared_ptr<NativeAd> ad, const std::string& error) {
    if (!ad) {
        DebugCustom::Log("Native ad failed to load: " + error);
        // The units are tried in the order first, first, second.
        if (countResquestNative_ < kRetries) return Request(countResquestNative_++);
        // Two retries raise the count from 0 to 2, so the third failure ends the attempt here.
        outcome_ = Outcome::Failed;
        return;
    }
    DebugCustom::Log("Native ad loaded: " + ad->content.headline);
    ad->onEvent = [](DisplayAd::Event event) {
        if (event == DisplayAd::Event::Clicked) LogEvent(DataGame::fbNATIVE_ADS_CLICK);
    };
    // An ad that was loaded but never drawn is still held here and has to be destroyed before its
    // place is taken.
    Discard(nativeAd_);
    nativeAd_ = std::move(ad);
    outcome_ = Outcome::Loaded;
    LogEvent(DataGame::fbSHOW_NATIVE_ADS_SUCCESS);
}

void NativeAdsPanel::RestartFill() {
    // Only one routine may wait, since the first to see the outcome resets it and a second would
    // wait on.
    StopAllRoutines();
    StartRoutine(FillOnOutcome());
}

Routine NativeAdsPanel::FillOnOutcome() {
    co_await EndOfFrame();
    co_await Until([this] { return outcome_ != Outcome::Pending; });
    // Takes the outcome and resets it in one step, so the same result is not drawn twice.
    const bool isLoaded = std::exchange(outcome_, Outcome::Pending) == Outcome::Loaded;
    // The old ad goes even after a failure, and the panel then shows its loading object.
    Discard(nativeAdSave_);
    loadingObject->SetActive(!isLoaded);
    loadedObject->SetActive(isLoaded);
    if (!isLoaded) co_return;
    // Ownership moves to the displayed slot, so the next load's Discard cannot destroy the ad on
    // screen.
    nativeAdSave_ = std::exchange(nativeAd_, nullptr);
    Fill(*nativeAdSave_);
}

void NativeAdsPanel::Fill(NativeAd& ad) {
    const NativeAd::Content& content = ad.content;
    SetPicture(iconNativeAdsImage, content.icon);
    // One of the ad's images is picked at random; with none, the picture is cleared.
    SetPicture(imageNativeAdsImage, content.images.empty() ? "" : ListExtension::GetRandom(content.images));
    SetPicture(adChoicesImage, content.adChoicesLogo);
    if (adChoicesImage) adChoicesImage->node().SetActive(!content.adChoicesLogo.empty());
    SetWords(nameNativeAdsText, content.headline);
    SetWords(detailNativeAdsText, content.body);
    SetWords(settingButtonText, content.callToAction);
    // Scales the rating to a fill between 0 and 1: 4.5 stars fill 0.9 of the image.
    rateStarImage->fillAmount = content.starRating / kMostStars;

    using enum NativeAd::View;
    Register(ad, Icon, iconNativeAdsImage, "error registering Icon");
    Register(ad, Store, imageNativeAdsImage, "error registering Image");
    Register(ad, AdChoicesLogo, adChoicesImage, "error registering adChoicesImage");
    Register(ad, Headline, nameNativeAdsText, "error registering name");
    Register(ad, CallToAction, settingButtonText, "error registering button");
    Register(ad, Body, detailNativeAdsText, "error registering detail");

    if (uIShinyFX) uIShinyFX->SetEnabled(false);
    // Payments are reported through NativeAdsManager under the native revenue kind.
    ad.onPaid = NativeAdsManager::SendDataAdjust;
    Attribute(AdjustType::ad_native_show);
}

}  // namespace wk
