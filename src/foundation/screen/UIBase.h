#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace wk {

class Animator;

/// Base of every popup and screen: it opens and closes with its animator's states "Show" and "Hide".
class UIBase : public Component {
public:
    Animator* animator = nullptr;

    /// Open or opening; false again only when a hide has ended.
    bool isOpenning = false;
    bool isOpenRunning = false;
    bool isHideRunning = false;

    /// Refused while `Opening`, which includes closing. An override first asks `Opening` too, so that a refused show
    /// repeats none of its own work.
    virtual void Show();
    /// Refused unless open and not yet closing. A closing screen takes no taps.
    virtual void Hide();
    /// Shows now or, if the screen is still closing, as soon as it has closed. A `Hide` meanwhile calls that off.
    void ShowWhenClosed();

    bool Opening() const { return isOpenning || isOpenRunning; }
    /// Its hide has begun and not yet ended, or it has closed while its show animation still runs.
    bool IsClosing() const { return isHideRunning || (isOpenRunning && !isOpenning); }

protected:
    /// The show animation has ended.
    virtual void CallShowed();
    /// The hide animation has ended.
    virtual void CallHided();

private:
    void Play(const char* state, float extraSeconds, void (UIBase::*ended)());
    void AnnounceShow();
    void AnnounceHide();

    bool isShowWanted_ = false;
};

}  // namespace wk
