#pragma once

#include "engine/anim/Animator.h"
#include "scenes/kit/Basics.h"

namespace wk {
class ParticleSystem;
}

namespace wk::ui {

/// The class's own name, without namespaces.
template <class T>
std::string NameOf() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    return std::string(name.substr(name.rfind(':') + 1));
}

/// A component on a new node that is named after its class.
template <class T>
T& Holder(Of parent, const Place& place = {}) {
    return Group(parent, NameOf<T>(), place)->template Add<T>();
}

struct ScreenOptions {
    TimeBase time = TimeBase::Game;
    /// Off where the player touches the world through the screen.
    bool blocksTaps = false;
};

/// How far the middle of a popup's title ribbon lies above the top of its panel.
inline constexpr float kRibbonOverTop = 4;

struct PopupOptions {
    Vec2 size{860, 620};
    /// The term on the ribbon; none leaves the ribbon out.
    std::string title;
    Paint paint = kViolet;
    TimeBase time = TimeBase::Real;
    Vec2 at{0, 60};
};

/// Give a node the "Show" and "Hide" clips of a screen or a popup, and switch it off.
Animator* DressScreen(Node& node, const ScreenOptions& options);
Animator* DressPopup(Node& node, const PopupOptions& options);

/// A closed full screen that fades in and out, named after its class.
template <class T>
T& Screen(Of parent, const ScreenOptions& options = {}) {
    T& screen = Holder<T>(parent);
    screen.animator = DressScreen(screen.node(), options);
    return screen;
}

/// A closed popup whose panel bounces in over the dimmed screen. Put its content on `PanelOf`.
template <class T>
T& Popup(Of parent, const PopupOptions& options = {}) {
    T& popup = Holder<T>(parent);
    popup.animator = DressPopup(popup.node(), options);
    return popup;
}

Node& PanelOf(Of popup);
/// Draws the popup's title over all that its panel holds so far, such as confetti. Call it once the panel is full.
void TitleOnTop(Of popup);
/// A burst of confetti each time the popup opens, drawn behind all that its panel holds, so that no word or picture
/// of it is hidden, and over the panel's card alone.
ParticleSystem* PopupConfetti(Of popup, Vec2 at = {});
/// A heading on a ribbon. Returns the label.
Text* Ribbon(Of parent, const std::string& term, const Place& place, Paint paint = kViolet);

}  // namespace wk::ui
