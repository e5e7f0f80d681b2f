#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

/// Fills {0}, {1}… of a pattern that comes from data. Anything else in braces stays as it stands.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    const std::string texts[] = {fmt::to_string(values)...};
    return FillPlaceholders(pattern, texts);
}

/// Broken sequences read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Covers English and Vietnamese; Korean has no case.
std::string ToUpper(std::string_view text);
/// ASCII only, for identifiers.
std::string ToLower(std::string_view text);
/// An empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// 1234567 reads "1,234,567".
std::string WithThousands(std::int64_t value);

}  // namespace wk
