#include "talking/pet/PetNumber.h"

#include <algorithm>
#include <cstdint>

#include "engine/store/Preferences.h"

namespace wk {
namespace {

/// Wide, so that no sum can overflow.
int Clamped(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, PetNumber::kFull)); }

}  // namespace

/// A store that was edited by hand may hold anything.
void PetNumber::Load() { value_ = Clamped(Prefs().GetInt(key_, fallback_)); }

bool PetNumber::Set(int value) {
    const bool wasFull = IsFull();
    value_ = Clamped(value);
    Prefs().SetInt(key_, value_);
    Prefs().Save();
    return IsFull() && !wasFull;
}

bool PetNumber::Add(int amount) { return Set(Clamped(std::int64_t{value_} + amount)); }

void PetNumber::Elapse(float seconds) {
    value_ = Clamped(value_ - static_cast<std::int64_t>(seconds / Period()));
    Prefs().SetInt(key_, value_);
}

}  // namespace wk
