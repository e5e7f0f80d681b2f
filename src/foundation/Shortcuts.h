#pragma once

#include <string>
#include <string_view>

#include "data/AudioClipData.h"
#include "engine/core/Callback.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/store/Localization.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"
#include "foundation/GameManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/Vibration.h"
#include "foundation/saving/DRUtility.h"

// One-line forms of what nearly every screen does.
namespace wk {

class Button;

inline GameManager& Game() { return GameManager::Instance(); }
inline AudioManager& Audio() { return AudioManager::Instance(); }
inline const AudioClipData& Clips() { return Audio().audioClipData; }
using Localization::Translate;

inline void PlaySound(const AudioClip& clip) { Audio().PlayOneShot(clip); }
inline void PlayMusic(const AudioClip& clip) { Audio().PlayMusicFade(clip); }
inline void PlayTap() { PlaySound(Clips().tapButtonAudioClip); }
/// Makes the button play the tap sound and then run `action`.
void OnTap(Button* button, Callback action);

/// The preference is 1.
bool Flag(std::string_view key, bool fallback = false);
/// Stores 1 or 0 and saves.
void SetFlag(std::string_view key, bool isOn = true);

void LogEvent(std::string_view name);
template <class... Values>
void LogEvent(std::string_view pattern, const Values&... values) {
    LogEvent(Format(pattern, values...));
}
/// As turns and minutes are written in event names: "007".
std::string ThreeDigits(int number);

/// See `ScaleCameraWithScreen::Scaler`.
float Scaler();
void BlockInput(bool isBlocked);
/// Something is under way that keeps the player's taps out.
bool IsInputBlocked();
/// The black fade with its usual timing.
void FadeBlack(Callback atSwitch, Callback atEnd = {});
/// The rising one-line notice, from the middle of the screen.
void ShowNotice(std::string_view text, float seconds = 1.2f);
/// The popup with an OK button.
void ShowMessage(std::string_view text);
/// Pays the coins at once and confirms them with the reward popup, which counts them when it closes.
void RewardCoins(int coins);

/// Offers the ads an interstitial; `proceed` runs once, whether or not one is shown.
void AfterInterstitial(Callback proceed);
/// Shows a rewarded video between the placement's click and completion events. `grant` runs only if it was watched.
void WatchVideo(std::string_view placement, Callback grant, Callback otherwise = {});

}  // namespace wk
