#pragma once

#include <array>
#include <optional>

#include "engine/scene/Singleton.h"
#include "foundation/screen/UIBase.h"
#include "platform/ads/AudioAdKit.h"

namespace wk {

/// Plays a short audio ad, with a logo in a corner, while one of the four main screens is open and uncovered.
class PlayOnController : public Singleton<PlayOnController> {
public:
    /// `Glanvor` is the dress-up editor.
    enum class OpenOn { Home, Glanvor, Smash, Talking };

    AudioAdUnit::ActionButton bBehavior = AudioAdUnit::ActionButton::Close;
    bool isShowing = false;
    Event<> callbackStartShow;
    Event<> callbackEndShow;

    /// Names a main screen and the rectangle that holds the logo there.
    void SetAnchor(OpenOn place, UIBase& screen, Node& rect);

    void CallbackUiOtherShow(UIBase& uiBase);
    void CallbackUiOtherHide(UIBase& /*uiBase*/) { uIBaseCurrentOpening_ = nullptr; }

    void ShowInHomeScene() { CreateAd(OpenOn::Home); }
    void ShowInSmashScene() { CreateAd(OpenOn::Smash); }
    void ShowInGlanvorGameplayScene() { CreateAd(OpenOn::Glanvor); }
    void ShowInTalkingScene() { CreateAd(OpenOn::Talking); }
    void SetIgnore() { isIgnore_ = true; }
    AudioAdUnit* AdUnit() const { return adUnit_.get(); }

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct Anchor {
        Handle<UIBase> screen;
        Handle<Node> rect;
    };

    bool IsOpen(OpenOn place) const;
    std::optional<OpenOn> OpenScreen() const;
    bool CheckClose() const { return !OpenScreen() || uIBaseCurrentOpening_; }
    bool CheckCanShow();

    void Schedule(const char* delayKey, int fallback);
    void ScheduleNext();
    void ShowCondition();
    Routine WaitForMainScreen();
    void CreateAd(OpenOn place);
    Routine ShowAd(OpenOn place);
    void CloseAd();
    void HandleEvent(AudioAdUnit::Event event);
    void HandleImpression(const AudioAdUnit::Impression& impression);

    std::array<Anchor, 4> anchors_;
    Handle<UIBase> uIBaseCurrentOpening_;
    std::shared_ptr<AudioAdUnit> adUnit_;
    RoutineHandle showRoutine_;
    RoutineHandle waitRoutine_;
    bool isInited_ = false;
    bool isIgnore_ = false;
    /// Read at the run's first impression.
    std::optional<bool> isShowImpression_;
};

}  // namespace wk
