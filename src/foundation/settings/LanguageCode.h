#pragma once

#include <array>
#include <string_view>

#include "engine/core/RunState.h"
#include "engine/store/Localization.h"
#include "engine/store/Preferences.h"
#include "foundation/DataGame.h"
#include "platform/SystemLanguage.h"

namespace wk {

enum class LanguageCode { en, vi, ko };

inline constexpr std::array<std::string_view, 3> kLanguageCodeNames{"en", "vi", "ko"};

/// With nothing stored, the game speaks the system's language where it has that language's texts, and else English.
inline void ApplyStoredLanguage() {
    Localization::SetLanguage(Prefs().GetString(DataGame::language, Service<SystemLanguage>().code));
}

}  // namespace wk
