#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Singleton.h"
#include "foundation/screen/UIBase.h"

namespace wk {

class Image;
class Text;

/// The progress bar of the start-up. It runs on game time, so the consent form holds it still.
class LoadingPanel : public Singleton<LoadingPanel, UIBase> {
public:
    Text* textValue = nullptr;
    Image* imageProgress = nullptr;
    Text* textLoading = nullptr;
    float delayNextTextLoading = 0.2f;
    /// The share of the whole time that the first stretch takes.
    float percentTimeTargetLoad = 60;

    /// Runs to `percentWaitLoad`, holds there if asked to, and runs on to 100. `callCanShow` comes with the first
    /// step, `callEndLoading` after the last.
    void ShowLoading(float durationLoad, int percentWaitLoad, Callback callCanShow, bool isPauseWhenShowTarget,
                     Callback callEndLoading);
    void ResumeLoad() { isPauseWhenShowTarget_ = false; }
    /// Lets the full panel destroy its canvas.
    void CanHide() { isWaitCanHide_ = false; }

protected:
    void Awake() override;

private:
    Routine RunBar(float durationLoad, int percentWaitLoad);
    Routine Count(int from, int to, float seconds);
    void ShowPercent(int percent);

    Callback callCanShow_;
    Callback callEndLoading_;
    bool isPauseWhenShowTarget_ = false;
    bool isWaitCanHide_ = true;
};

}  // namespace wk
