#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace wk {

/// Provides the ad, consent and attribution kits, and what they ask of the device.
void ProvideLocalAds();

/// What those kits share.
namespace LocalAds {

/// What every impression pays, in millionths of a US dollar.
inline constexpr int kPriceMicros = 2500;

bool IsOnline();
/// Kits never answer inside the call.
void Later(Callback answer, float seconds = 0);
/// Answers after the set delay, or never where the services file says so.
void Load(std::function<void(bool isFilled)> answer);
/// The services file makes every full-screen ad fail to show.
bool FailsToShow();
void Record(std::string_view kit, std::string_view call, Json data = Json::Object());

void ProvideMediation();
void ProvideDisplayAds();
void ProvideNativeAdLibrary();
void ProvideAudioAds();
void ProvideConsent();

}  // namespace LocalAds

}  // namespace wk
