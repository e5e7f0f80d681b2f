/*
 * Holds the game's pause as a shared set of tags, and passes saved values through to the
 * preference store. A pause adds its tag and stops time; a resume removes its tag and restarts
 * time only once the set is empty.
 */
#include "foundation/saving/DRUtility.h"

#include <set>

#include "engine/core/RunState.h"
#include "engine/scene/Time.h"
#include "engine/store/Preferences.h"

namespace wk::DRUtility {

namespace {

struct Pauses {
    std::set<TagTimeScaleSet> tagPauseList;
};

}  // namespace

void SetPauseGame(TagTimeScaleSet tag) {
    RunState<Pauses>().tagPauseList.insert(tag);
    Time::SetScale(0);
}

void SetResumeGame(TagTimeScaleSet tag) {
    auto& tags = RunState<Pauses>().tagPauseList;
    tags.erase(tag);
    // With `Gym` and `FullScreenAd` both held, releasing `FullScreenAd` leaves the scale at 0, and
    // releasing `Gym` then sets it to 1.
    if (tags.empty()) Time::SetScale(1);
}

float GetTimeScale() { return Time::Scale(); }

int GetIntSave(std::string_view nameData, int defaultValue) { return Prefs().GetInt(nameData, defaultValue); }

float GetFloatSave(std::string_view nameData, float defaultValue) { return Prefs().GetFloat(nameData, defaultValue); }

std::string GetStringSave(std::string_view nameData, std::string_view defaultValue) {
    return Prefs().GetString(nameData, defaultValue);
}

void SetIntSave(std::string_view nameData, int value, bool hasSave) {
    Prefs().SetInt(nameData, value);
    // Passing false lets a caller set several values and pay for one `Save` at the end.
    if (hasSave) Prefs().Save();
}

void SetFloatSave(std::string_view nameData, float value, bool hasSave) {
    Prefs().SetFloat(nameData, value);
    if (hasSave) Prefs().Save();
}

void SetStringSave(std::string_view nameData, std::string_view value, bool hasSave) {
    Prefs().SetString(nameData, value);
    if (hasSave) Prefs().Save();
}

}  // namespace wk::DRUtility
