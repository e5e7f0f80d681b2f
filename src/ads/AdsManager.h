#pragma once

#include <optional>

#include "data/PositionShowCollab.h"
#include "engine/core/Callback.h"
#include "engine/scene/Singleton.h"

namespace wk {

/// Where screens ask for an interstitial, the bottom banner or a collapsible banner (the collab). Vietnamese devices
/// are served by the mediation and display-ads kits alone, all others by the native-ad library as well.
class AdsManager : public Singleton<AdsManager> {
public:
    /// Swallows taps from the start of a chain of interstitials to its end.
    Node* bgBetweenInter = nullptr;
    /// The display-ads kit has started.
    bool isAdmobInited = false;

    /// Decided at the first call, for the whole run.
    static bool IsNotVietnam();

    void Init();

    /// `callbackClose` runs exactly once, whether or not an ad is shown.
    void ShowInterstitial(Callback callbackClose = {});
    // The splash variants. The last two do not call back when their ad is not ready.
    void ShowInterstitialPriority(Callback callbackClose = {});
    void ShowInterstitialInterAndNative(Callback callbackClose = {});
    void ShowInterstitial2Native(Callback callbackClose = {});
    /// The ad at the end of loading, as the remote values choose it.
    void ShowSplashAd();
    bool IsHasInterestitialReady() const;
    bool CheckCanShowInterestitial();
    /// Refuses the next interstitial that would otherwise be allowed.
    void SetIgnoreInterOneTurn() { ignoreInter_ = true; }

    /// Without `isHasShowLoadDone`, a Vietnamese device's collab waits for `SetContinueToShowLoadDone`.
    void ShowCollab(PositionShowCollab position, bool isHasShowLoadDone);
    void HideCollab();
    bool IsCollabShowing() const;
    void SetIgnoreCollabShowingOneTurn();

    void ToggleBanner(bool isEnable);

protected:
    void Awake() override;

private:
    /// A refused request has been called back.
    bool Admit(const Callback& callbackClose, std::string_view refusal);
    void ChainMediationAndNative(Callback callbackClose);
    void ChainTwoNatives(Callback callbackClose);
    /// Switches the blocker on, and returns what ends the chain.
    Callback BeginChain(Callback callbackClose);
    void HandleInitCompleteAction();

    bool ignoreInter_ = false;
};

inline AdsManager& Ads() { return AdsManager::Instance(); }

}  // namespace wk
