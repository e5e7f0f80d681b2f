#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace wk {

namespace StringExtension {

/// The whole number below `numberMaxFormat`; from there on short forms such as "12K3" and "1M234".
std::string GetCoinFormatShow(double number, int numberMaxFormat = 10000);

/// At most `maxLength` characters, the suffix included.
std::string Truncate(std::string_view text, int maxLength, std::string_view suffix = "...");

}  // namespace StringExtension

namespace ColorTypeConverter {

/// "#RRGGBB"
std::string ToRGBHex(Color color);

}  // namespace ColorTypeConverter

}  // namespace wk
