/*
 * Turns coin amounts, long texts and colours into short strings for display. The functions share
 * no state. Text is measured and cut in decoded characters rather than bytes, so a multi-byte
 * letter is not split.
 */
#include "foundation/util/StringExtension.h"

#include <cmath>

#include "engine/core/Strings.h"

namespace wk {

std::string StringExtension::GetCoinFormatShow(double number, int numberMaxFormat) {
    constexpr long long kThousand = 1000;
    constexpr long long kMillion = kThousand * kThousand;
    if (number < numberMaxFormat || number < kThousand) return fmt::to_string(std::llrint(number));

    const auto whole = static_cast<long long>(number);
    const auto shorten = [whole](long long unit, char letter, long long restUnit) {
        // The rest is cut, not rounded: 12,345 leaves 345 / 100 = 3 and gives "12K3", while 12,045
        // leaves 0 and gives plain "12K".
        const long long rest = whole % unit / restUnit;
        return fmt::format("{}{}{}", whole / unit, letter, rest == 0 ? "" : fmt::to_string(rest));
    };
    return whole >= kMillion ? shorten(kMillion, 'M', kThousand) : shorten(kThousand, 'K', kThousand / 10);
}

std::string StringExtension::Truncate(std::string_view text, int maxLength, std::string_view suffix) {
    const std::u32string characters = DecodeUtf8(text);
    const auto kept = maxLength - std::ssize(DecodeUtf8(suffix));
    if (kept <= 0 || std::ssize(characters) <= maxLength) return std::string(text);

    std::string shortened = EncodeUtf8(characters.substr(0, static_cast<std::size_t>(kept)));
    // Blanks before the cut go, so that the suffix touches the last word. If nothing but blanks
    // was kept, `npos + 1` wraps to 0 and all of it is erased.
    shortened.erase(shortened.find_last_not_of(" \t\r\n") + 1);
    return shortened.append(suffix);
}

std::string ColorTypeConverter::ToRGBHex(Color color) {
    const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace wk
