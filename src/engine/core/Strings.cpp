/*
 * Reads, rewrites and splits text. ToUpper goes through code points: it decodes the UTF-8, maps
 * each letter and encodes again, so broken bytes come out as U+FFFD. The number readers share one
 * template that trims first and reports failure as an empty optional.
 */
#include "engine/core/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace wk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

char32_t UpperOf(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (within(U'a', U'z') || (within(U'à', U'þ') && c != U'÷')) return c - (U'a' - U'A');
    // In these blocks each small letter follows its capital.
    if (within(U'Ā', U'į') || within(U'Ũ', U'ũ') || within(U'Ơ', U'ơ') || within(U'Ạ', U'ỹ')) return c & ~1u;
    // Ư is U+01AF, an odd code, so clearing the low bit of ư (U+01B0) would change nothing.
    return c == U'ư' ? U'Ư' : c;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isBraced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // A character below '0' wraps to a huge index and stays as text. With two values, {1} is
        // filled and {7} is copied as it stands.
        const auto index = isBraced ? static_cast<std::size_t>(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading one bits is 0 for ASCII, 2 to 4 for the start of a longer sequence
        // and 1 for a stray continuation byte.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7Fu >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops at the first byte that is no continuation and leaves it for the next round, so a
        // cut-off sequence does not swallow the character after it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3F);
        decoded += missing > 0 || length == 1 || length > 4 ? kReplacement : code;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The shift puts the length marker in the low byte, which the cast keeps. For é (U+00E9)
        // tail is 1, giving 0xC0 | 3 = 0xC3, and the loop adds 0xA9.
        encoded += static_cast<char>(tail == 0 ? code : 0xFF80u >> tail | code >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return encoded;
}

std::string ToUpper(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = UpperOf(letter);
    return EncodeUtf8(letters);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blank text the search gives npos, which min turns into the full size. Below, npos + 1
    // wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string WithThousands(std::int64_t value) {
    std::string text = fmt::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that earlier insertions do not shift later ones: 1234567 gets commas
    // at 4, then 1. Stopping at firstDigit keeps -123456 from becoming "-,123,456".
    for (int i = static_cast<int>(text.size()) - 3; i > firstDigit; i -= 3) text.insert(text.begin() + i, ',');
    return text;
}

}  // namespace wk
