/*
 * Binds the popup's three switches to audio, vibration and the stored flags. `Awake` loads the
 * flags into the switches; from then on a tap applies the new state at once, stores it and marks
 * the switch as touched. `Hide` turns those marks into log events, so analytics get the outcome of
 * a visit and not each tap.
 */
#include "foundation/settings/SettingPopup.h"

#include "data/InformationProject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/popups/Surroundings.h"
#include "foundation/screen/StateCanvasGroup.h"
#include "foundation/settings/LanguageUI.h"
#include "foundation/settings/Toggle.h"
#include "foundation/util/RectTransformExtensions.h"

namespace wk {

void SettingPopup::Awake() {
    OnTap(homeButton, [this] { GoHome(); });
    OnTap(buttonClose, [this] { Hide(); });
    ShowVersion();
    languageUI->callbackLanguageChange.Add(this, &SettingPopup::ShowVersion);

    // Loading the states this way does not raise `callbackState`, so it neither plays the tap
    // sound nor marks a switch as touched.
    toggleMusic->SetStateWithoutClick(Flag(DataGame::stateMusic, true));
    toggleSound->SetStateWithoutClick(Flag(DataGame::stateSoundFX, true));
    toggleVibration->SetStateWithoutClick(Flag(DataGame::stateVibration, true));
    toggleMusic->callbackState.Add(this, &SettingPopup::ChangeStateMusic);
    toggleSound->callbackState.Add(this, &SettingPopup::ChangeStateSound);
    toggleVibration->callbackState.Add(this, &SettingPopup::ChangeStateVibration);
}

void SettingPopup::Show() {
    if (Opening()) return;
    UIBase::Show();
    const bool isAtHome = Surroundings::IsHomeOpen();
    homeButton->node().SetActive(!isAtHome);
    RectTransformExtensions::CopyRectTranform(*panelRT, isAtHome ? *hideButtonHomeRT : *showButtonHomeRT);
    // The button's group is on only when the turn is not 1 and no duel is running.
    homeButtonSCG->SetStateWithFadeDefault(Game().turnPlay != 1 && !Surroundings::IsDuelRunning(), 0);
}

void SettingPopup::Hide() {
    using namespace DataGame;
    UIBase::Hide();
    // The exchange clears the mark, so a switch tapped off, on and off again logs a single OFF,
    // and the next visit starts unmarked.
    if (std::exchange(clickToggleMusic_, false)) LogEvent(Audio().IsMusicOn() ? fbMUSIC_ON : fbMUSIC_OFF);
    if (std::exchange(clickToggleSound_, false)) LogEvent(Audio().IsSoundOn() ? fbSOUND_ON : fbSOUND_OFF);
    if (std::exchange(clickToggleVibration_, false))
        LogEvent(Flag(stateVibration, true) ? fbVIBRATION_ON : fbVIBRATION_OFF);
}

void SettingPopup::ChangeStateMusic(bool state) {
    clickToggleMusic_ = true;
    Audio().StateMusic(state);
    SetFlag(DataGame::stateMusic, state);
    PlayTap();
}

void SettingPopup::ChangeStateSound(bool state) {
    clickToggleSound_ = true;
    Audio().StateSounds(state);
    SetFlag(DataGame::stateSoundFX, state);
    PlayTap();
}

void SettingPopup::ChangeStateVibration(bool state) {
    clickToggleVibration_ = true;
    Vibration::SetRunVibration(state);
    SetFlag(DataGame::stateVibration, state);
    PlayTap();
}

// The line is a translated pattern filled in here, so it has to be built again after each language
// change.
void SettingPopup::ShowVersion() {
    textVer->SetText(Format(Translate("Version"), WOBBLEKIN_VERSION) +
                     (Project().showDebugLog ? "-" + Project().dateBuildSave : ""));
}

void SettingPopup::GoHome() {
    if (Game().phaseGame == PhaseGame::Edit) Surroundings::OfferConsent();
    // Hiding comes first, so the events of touched switches are logged ahead of the home click.
    Hide();
    LogEvent(DataGame::fbHOME_CLICK);
    Game().ChangePhaseHome();
}

}  // namespace wk
