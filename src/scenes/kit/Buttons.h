#pragma once

#include "engine/ui/Button.h"
#include "scenes/kit/Basics.h"

namespace wk::ui {

struct ButtonOptions {
    Vec2 at;
    /// When left out: 144 x 144 for an icon alone, 420 x 150 with words.
    Vec2 size;
    Anchors anchor;
    Paint paint = kGreen;
    /// A picture; it stands left of the words.
    std::string icon;
    std::string term;
    std::string text;
    /// Follows the height when left out.
    float fontSize = 0;
    /// The picture of <sprite=0>.
    std::string sprite = "ui/icon/coin";
};

/// A button with a lip that sinks when pressed. It has a label unless it is given an icon and no words.
wk::Button* Button(Of parent, std::string name, const ButtonOptions& options);
/// The red cross on a panel's top right corner.
wk::Button* CloseButton(Of panel, std::string name = "closeButton");
/// A button of your own making: put its pictures on `FaceOf`, which squashes when pressed.
wk::Button* Tappable(Of parent, std::string name, const Place& place);

/// The node that moves with the press, as large as the button's top side.
Node& FaceOf(const wk::Button* button);
Text* LabelOf(const wk::Button* button);
wk::Image* IconOf(const wk::Button* button);

/// The way out, or the settings, in the screen's top right corner.
wk::Button* CornerButton(Of screen, std::string name, Paint paint, std::string icon);

/// The pulsing red dot on the parent's top right corner.
Node* Badge(Of parent, std::string name);
/// The small video sign on the parent's top left corner.
Node* VideoTag(Of parent, std::string name = "videoTag");

}  // namespace wk::ui
