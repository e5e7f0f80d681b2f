#pragma once

#include <optional>
#include <string>

#include "engine/scene/Singleton.h"

namespace wk {

/// The consent step that ends before the ad kits start. However it ends, they start once.
class CMPController : public Singleton<CMPController> {
public:
    bool isShowingCMP = false;
    /// Raised when the form is about to show.
    Event<> callbackShow;

    /// Offers the form again unless the stored consent is enough. Returns whether it was wanted.
    bool ShowCMP();

    static bool IsCMPConsent();
    static bool CanShowAds();
    static bool CanShowPersonalizedAds();
    /// -1 while unknown.
    static int GetGDPRApplicability();

    static void SetConsent(bool state);
    void InitAds();

protected:
    void Start() override { StarCMP(); }

private:
    using Error = std::optional<std::string>;

    void StarCMP();
    void ShowReplyCMP();
    void HandleUpdate(const Error& error);
    void HandleForm(const Error& error);
    void HandleDismissal(const Error& error);
    void Fail(const std::string& reason);

    bool isLoadAds_ = false;
    bool isLoadingCMP_ = false;
    bool isLoadSceneFirst_ = true;
};

}  // namespace wk
