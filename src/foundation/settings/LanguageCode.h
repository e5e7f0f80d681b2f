#pragma once

#include <array>
#include <string_view>

#include "engine/store/Localization.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"

namespace wk {

enum class LanguageCode { en, vi, ko };

inline constexpr std::array<std::string_view, 3> kLanguageCodeNames{"en", "vi", "ko"};

/// With nothing stored, the language stays the one that the localisation chose.
inline void ApplyStoredLanguage() {
    Localization::SetLanguage(Prefs().GetString(DataGame::language, Localization::Language()));
}

}  // namespace wk
