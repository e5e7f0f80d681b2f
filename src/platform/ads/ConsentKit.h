#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wk {

/// The keys under which the consent kit stores the player's answer, in the TCF version 2 format.
/// In each of the first four, character n is '1' when purpose or vendor n is allowed.
namespace ConsentKeys {

inline constexpr char PURPOSE_CONSENT_KEY[] = "IABTCF_PurposeConsents";
inline constexpr char PURPOSE_LI_KEY[] = "IABTCF_PurposeLegitimateInterests";
inline constexpr char VENDOR_CONSENT_KEY[] = "IABTCF_VendorConsents";
inline constexpr char VENDOR_LI_KEY[] = "IABTCF_VendorLegitimateInterests";
inline constexpr char kAdditionalConsent[] = "IABTCF_AddtlConsent";
inline constexpr char kGdprApplies[] = "IABTCF_gdprApplies";

/// The vendor number of the display-ads kit, and the mediation kit's entry in the additional consent.
inline constexpr int kDisplayAdsVendor = 755;
inline constexpr char kMediationProvider[] = "2878";

}  // namespace ConsentKeys

/// Asks the player for consent and keeps the answer.
class ConsentKit {
public:
    /// Gets the text of the error, or nothing.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentKit() = default;

    /// Forgets the stored answer.
    virtual void Reset() = 0;
    virtual void Update(bool isUnderAgeOfConsent, Done done) = 0;
    virtual void LoadForm(Done done) = 0;
    virtual void ShowForm(Done dismissed) = 0;
    virtual bool CanRequestAds() const = 0;

    // The store that the kit writes.
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace wk
