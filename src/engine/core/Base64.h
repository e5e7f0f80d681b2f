#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wk::Base64 {

std::string Encode(std::string_view bytes);
/// Nothing when `text` is not Base64. White space is passed over.
std::optional<std::string> Decode(std::string_view text);

}  // namespace wk::Base64
