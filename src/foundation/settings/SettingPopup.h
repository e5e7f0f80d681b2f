#pragma once

#include <string>

#include "foundation/screen/UIBase.h"

namespace wk {

class Button;
class LanguageUI;
class StateCanvasGroup;
class Text;
class Toggle;

class SettingPopup : public UIBase {
public:
    Toggle* toggleMusic = nullptr;
    Toggle* toggleSound = nullptr;
    Toggle* toggleVibration = nullptr;
    Button* homeButton = nullptr;
    StateCanvasGroup* homeButtonSCG = nullptr;
    Button* buttonClose = nullptr;
    Text* textVer = nullptr;
    /// The version line speaks the language chosen here.
    LanguageUI* languageUI = nullptr;
    Node* panelRT = nullptr;
    /// The panel's layout with the home button, and without.
    Node* showButtonHomeRT = nullptr;
    Node* hideButtonHomeRT = nullptr;

    void Show() override;
    /// Logs the final state of each switch that was tapped.
    void Hide() override;

    void ChangeStateMusic(bool state);
    void ChangeStateSound(bool state);
    void ChangeStateVibration(bool state);

protected:
    void Awake() override;

private:
    void ShowVersion();
    void GoHome();

    bool clickToggleMusic_ = false;
    bool clickToggleSound_ = false;
    bool clickToggleVibration_ = false;
};

}  // namespace wk
