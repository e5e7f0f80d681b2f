#pragma once

#include <string>
#include <string_view>

namespace wk {

/// The owners of a pause.
enum class TagTimeScaleSet {
    None,
    CMP,
    BannerCollab,
    GymComplete,
    Gym,
    HitMouse,
    LoseMiniGame,
    SetWallPaper,
    GamePlayPvp,
    ShareRecord,
    FullScreenAd
};

namespace DRUtility {

/// Game time stands still while any tag is held. A tag is held once, however often it is taken.
void SetPauseGame(TagTimeScaleSet tag);
void SetResumeGame(TagTimeScaleSet tag);
float GetTimeScale();

int GetIntSave(std::string_view nameData, int defaultValue = 0);
float GetFloatSave(std::string_view nameData, float defaultValue = 0);
std::string GetStringSave(std::string_view nameData, std::string_view defaultValue = {});

void SetIntSave(std::string_view nameData, int value, bool hasSave = true);
void SetFloatSave(std::string_view nameData, float value, bool hasSave = true);
void SetStringSave(std::string_view nameData, std::string_view value, bool hasSave = true);

}  // namespace DRUtility

}  // namespace wk
