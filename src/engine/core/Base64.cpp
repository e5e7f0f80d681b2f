/*
 * Converts bytes to Base64 text and back through a bit buffer: Encode takes in eight bits and
 * gives out six, Decode the reverse. Bits already used are left in the buffer and masked or cut
 * off on output.
 */
#include "engine/core/Base64.h"

#include <array>
#include <cctype>

namespace wk::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 marks a byte that is no digit.
constexpr auto kDigitOf = [] {
    std::array<int, 256> digits{};
    digits.fill(-1);
    for (int digit = 0; const char letter : kAlphabet) digits[static_cast<unsigned char>(letter)] = digit++;
    return digits;
}();

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        buffer = buffer << 8 | byte;
        // "M" is 01001101: 010011 gives T, and the left-over 01, filled up to 010000, gives Q, so
        // the text is "TQ==".
        for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[buffer >> (bits - 6) & 63];
    }
    if (bits > 0) text += kAlphabet[buffer << (6 - bits) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string bytes;
    unsigned buffer = 0;
    int bits = 0;
    int padding = 0;
    for (const unsigned char letter : text) {
        // A digit that follows padding fails this test and is refused below.
        if (kDigitOf[letter] >= 0 && padding == 0) {
            buffer = buffer << 6 | static_cast<unsigned>(kDigitOf[letter]);
            bits += 6;
            if (bits < 8) continue;
            bits -= 8;
            bytes += static_cast<char>(buffer >> bits);
        } else if (letter == '=') {
            ++padding;
        } else if (!std::isspace(letter)) {
            return std::nullopt;
        }
    }
    // Each padding sign stands for two left-over bits.
    if (padding > 2 || bits != 2 * padding) return std::nullopt;
    // The left-over bits are not looked at: "TR==" gives "M" just as "TQ==" does.
    return bytes;
}

}  // namespace wk::Base64
