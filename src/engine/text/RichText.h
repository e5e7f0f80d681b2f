#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace wk {

/// One character of a text, or one picture within it, with the style its tags gave it.
struct Letter {
    char32_t character = 0;
    float size = 0;
    std::optional<Color> color;
    /// The N of <sprite=N>, in place of a character.
    std::optional<int> sprite;
};

/// What is not a tag that we know stays in the text as it stands.
std::vector<Letter> ParseRichText(std::string_view text, float size);
std::vector<Letter> ParsePlainText(std::string_view text, float size);
std::string WithoutTags(std::string_view text);

}  // namespace wk
