/*
 * Two taps flip two independent flags, and each flip passes the new value on to the nodes, label
 * or game state that follow it.
 */
#include "foundation/view/MKTUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"

namespace wk {

void MKTUI::Start() {
    OnTap(blueScreenButton, [this] { FlipBackground(); });
    OnTap(stateUIButton, [this] { FlipControls(); });
}

void MKTUI::SetStateButtons(bool isShown) {
    for (Button* button : {blueScreenButton, stateUIButton}) button->node().SetActive(isShown);
}

void MKTUI::FlipBackground() {
    stateBGMKT_ = !stateBGMKT_;
    for (Node* background : backgroundMKTs) background->SetActive(stateBGMKT_);
    // The completion screen's background is the opposite of the plain ones, so the two do not show
    // together. It may be unset.
    if (backgroundComplete) backgroundComplete->SetActive(!stateBGMKT_);
    blueScreenText->SetText(stateBGMKT_ ? "Blue Screen: True" : "Blue Screen: False");
}

void MKTUI::FlipControls() {
    stateUI_ = !stateUI_;
    // Unseen, they still take the tap that brings everything back.
    for (Button* button : {blueScreenButton, stateUIButton}) button->node().alpha = stateUI_ ? 1 : 0;
    Game().SetStateUI(stateUI_);
}

}  // namespace wk
