/*
 * Reads the stored consent, shows the consent form when it falls short, and starts the ad kits
 * afterwards. StarCMP leads through ShowCMP to ShowReplyCMP, and the kit's callbacks then run
 * HandleUpdate, HandleForm and HandleDismissal in turn. Each of these three leaves through Fail on
 * an error. The game may be paused under the CMP tag along the way, and both HandleDismissal and
 * Fail release it before they call InitAds.
 */
#include "ads/consent/CMPController.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/mediation/IronSourceMediationController.h"
#include "foundation/saving/DRUtility.h"
#include "foundation/util/DebugCustom.h"
#include "platform/ads/AudioAdKit.h"
#include "platform/ads/ConsentKit.h"

namespace wk {

namespace {

using namespace ConsentKeys;

ConsentKit& Kit() { return Service<ConsentKit>(); }

/// Purposes and vendors count from 1.
bool HasAttribute(const char* key, int index) {
    const std::string marks = Kit().GetString(key, "");
    // Index 3 reads the character at offset 2, and a string shorter than the index counts as a
    // refusal.
    return std::ssize(marks) >= index && marks[static_cast<std::size_t>(index - 1)] == '1';
}

bool HasConsentFor(int purpose) {
    return HasAttribute(VENDOR_CONSENT_KEY, kDisplayAdsVendor) && HasAttribute(PURPOSE_CONSENT_KEY, purpose);
}

bool HasConsentOrInterestFor(int purpose) {
    return HasConsentFor(purpose) ||
           (HasAttribute(VENDOR_LI_KEY, kDisplayAdsVendor) && HasAttribute(PURPOSE_LI_KEY, purpose));
}

// The listed purposes need consent itself, while 2, 7, 9 and 10 may rest on legitimate interest
// instead. With {1}, consent for 1 and interest for the other four is enough; {1, 3, 4} also needs
// consent for 3 and 4.
bool Allows(std::initializer_list<int> purposesNeedingConsent) {
    constexpr std::array kFlexiblePurposes{2, 7, 9, 10};
    return std::ranges::all_of(purposesNeedingConsent, HasConsentFor) &&
           std::ranges::all_of(kFlexiblePurposes, HasConsentOrInterestFor);
}

}  // namespace

bool CMPController::CanShowAds() { return Allows({1}); }

bool CMPController::CanShowPersonalizedAds() { return Allows({1, 3, 4}); }

bool CMPController::IsCMPConsent() {
    return (CanShowAds() || CanShowPersonalizedAds()) &&
           Kit().GetString(kAdditionalConsent, "NO").find(kMediationProvider) != std::string::npos;
}

int CMPController::GetGDPRApplicability() { return Kit().GetInt(kGdprApplies, -1); }

void CMPController::SetConsent(bool state) {
    Service<MediationKit>().SetConsent(state);
    Service<AudioAdKit>().SetGdprConsent(state);
}

void CMPController::InitAds() {
    // The flag is set before the kits start, so a second form later in the run cannot start them
    // again.
    if (std::exchange(isLoadAds_, true)) return;
    Mediation().Init();
    Ads().Init();
}

void CMPController::StarCMP() {
    // The kits get the stored answer before they start. If a form is wanted, InitAds is left to
    // its callbacks.
    SetConsent(IsCMPConsent());
    if (!ShowCMP()) InitAds();
}

bool CMPController::ShowCMP() {
    if (IsCMPConsent()) return false;
    ShowReplyCMP();
    return true;
}

void CMPController::ShowReplyCMP() {
    if (isLoadingCMP_ || isShowingCMP) return;
    isLoadingCMP_ = true;
    Kit().Reset();
    // Loading waits from the first request on; a later one lets the game run until its form is there.
    if (std::exchange(isLoadSceneFirst_, false)) DRUtility::SetPauseGame(TagTimeScaleSet::CMP);
    Kit().Update(false, [this](const Error& error) { HandleUpdate(error); });
}

void CMPController::HandleUpdate(const Error& error) {
    // The request stays marked as loading, so that this run makes no other.
    if (error) return Fail("Update: " + *error);
    Kit().LoadForm([this](const Error& formError) { HandleForm(formError); });
}

void CMPController::HandleForm(const Error& error) {
    // Cleared before the error check, so a form that failed to load can be requested again.
    isLoadingCMP_ = false;
    if (error) return Fail("Load: " + *error);
    // A later request has let the game run until now, so the pause is set here as well.
    DRUtility::SetPauseGame(TagTimeScaleSet::CMP);
    isShowingCMP = true;
    callbackShow();
    Kit().ShowForm([this](const Error& showError) { HandleDismissal(showError); });
}

void CMPController::HandleDismissal(const Error& error) {
    isShowingCMP = false;
    if (error) return Fail("Show fail: " + *error);
    DRUtility::SetResumeGame(TagTimeScaleSet::CMP);
    // The strings are read again because the form may have changed them, and the kits get the
    // result before InitAds.
    SetConsent(Kit().CanRequestAds() && IsCMPConsent());
    InitAds();
}

// Consent stays as last passed to the kits.
void CMPController::Fail(const std::string& reason) {
    DRUtility::SetResumeGame(TagTimeScaleSet::CMP);
    DebugCustom::LogError(reason);
    InitAds();
}

}  // namespace wk
