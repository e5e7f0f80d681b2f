/*
 * Builds the settings popup: three switches, a language row, a home button and a version text on
 * one panel. Every row comes from Row, which sets its place by index, so the rows line up whatever
 * they hold. The popup component receives pointers to the controls, and the game gets the popup
 * and its language row. No handlers are attached here.
 */
#include "scenes/foundation/Settings.h"

#include "foundation/GameManager.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/settings/LanguageUI.h"
#include "foundation/settings/SettingPopup.h"
#include "scenes/foundation/Widgets.h"
#include "scenes/kit/Kit.h"

namespace wk {

namespace {

constexpr Vec2 kPanelAt{0, 40};
constexpr Vec2 kSizeWithHome{900, 1130};
// The panel is 180 shorter without the home button. The button is centred 910 below the top, so in
// this size it would sit 40 above the lower edge, across the version text; hide it when using this
// size.
constexpr Vec2 kSizeWithoutHome{900, 950};

Node& Row(Node& panel, int index, std::string_view icon) {
    // Rows are 172 apart and 156 high, which leaves 16 between them. Row 0 is centred at -205 and
    // row 3 at -721, so a fifth row at -893 would run into the home button.
    const ui::ImageOptions place{
        .at = {0, -205 - 172 * index}, .size = {780, 156}, .anchor = ui::kTop, .color = ui::kSand};
    Node& row = ui::Pill(panel, "row", place)->node();
    ui::Image(row, "icon", icon, {.at = {85, 0}, .size = {104, 104}, .anchor = ui::kLeft});
    return row;
}

Toggle* SwitchRow(Node& panel, int index, std::string name, std::string_view icon, std::string term) {
    Node& row = Row(panel, index, icon);
    ui::Label(row, "label",
              {.at = {-55, 0}, .size = {340, 110}, .term = std::move(term), .fontSize = 58, .align = Align::Left});
    return ui::Switch(row, std::move(name), {.at = {-140, 0}, .anchor = ui::kRight});
}

LanguageUI* LanguageRow(Node& panel, int index) {
    auto& language = ui::Holder<LanguageUI>(Row(panel, index, "ui/icon/language"), {.at = {68, 0}});
    language.prevButton = ui::Button(
        language, "prevButton", {.at = {-232, 4}, .size = ui::kTouchSize, .paint = ui::kBlue, .icon = "ui/icon/left"});
    ui::Label(language, "label", {.size = {310, 110}, .term = "LanguageName", .fontSize = 58});
    language.nextButton = ui::Button(
        language, "nextButton", {.at = {232, 4}, .size = ui::kTouchSize, .paint = ui::kBlue, .icon = "ui/icon/right"});
    return &language;
}

}  // namespace

void BuildSettings(Node& canvas, GameManager& game) {
    auto& popup = ui::Popup<SettingPopup>(
        canvas, {.size = kSizeWithHome, .title = "Settings", .paint = ui::kBlue, .at = kPanelAt});
    Node& panel = ui::PanelOf(popup);
    popup.panelRT = &panel;
    // These two groups draw nothing and just hold the two rectangles for the panel. They hang from
    // the popup, beside the panel, so resizing the panel leaves them as they are.
    popup.showButtonHomeRT = ui::Group(popup, "showButtonHomeRT", {kPanelAt, kSizeWithHome});
    popup.hideButtonHomeRT = ui::Group(popup, "hideButtonHomeRT", {kPanelAt, kSizeWithoutHome});

    popup.toggleMusic = SwitchRow(panel, 0, "toggleMusic", "ui/icon/music", "SettingMusic");
    popup.toggleSound = SwitchRow(panel, 1, "toggleSound", "ui/icon/sound", "SettingSound");
    popup.toggleVibration = SwitchRow(panel, 2, "toggleVibration", "ui/icon/vibration", "SettingVibration");
    popup.languageUI = LanguageRow(panel, 3);
    // The same object as in the popup, not a second one.
    game.languageUI = popup.languageUI;

    popup.homeButton =
        ui::Button(panel, "homeButton", {.at = {0, -910}, .anchor = ui::kTop, .icon = "ui/icon/home", .term = "Home"});
    popup.homeButtonSCG = &popup.homeButton->node().Add<StateCanvasGroup>();
    // Anchored to the bottom, so it follows the panel's lower edge when the size changes, unlike
    // the rows, which hang from the top.
    popup.textVer =
        ui::Label(panel, "textVer", {.at = {0, 84}, .anchor = ui::kBottom, .fontSize = 38, .color = ui::kGrey.lip});
    popup.buttonClose = ui::CloseButton(panel, "buttonClose");
    game.settingPopup = &popup;
}

}  // namespace wk
