/*
 * Turns marked text into letters that each carry their own size and colour. The parser keeps a
 * stack for each style: an opening tag pushes a value, a closing tag pops one, and each character
 * takes what is on top. A tag that cannot be read is passed on as ordinary characters. Stripping
 * the tags runs the same parser, so both agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace wk {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Each reads both on a light panel and inside a dark outline.
constexpr NamedColor kNamedColors[] = {{"red", Color::Hex(0xf5455c)},
                                       {"green", Color::Hex(0x2fbf4f)},
                                       {"blue", Color::Hex(0x2a9df4)},
                                       {"orange", Color::Hex(0xff8a2a)},
                                       {"yellow", Color::Hex(0xffc93c)},
                                       {"white", kWhite},
                                       {"black", kBlack}};

// Takes a listed name in exactly that case, or six hex digits with or without the '#'.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    if (text.starts_with('#')) text.remove_prefix(1);
    constexpr std::size_t kDigits = 6;
    const char* const end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The parse must also reach the end, since "12x456" has the right length but stops at the x.
    if (text.size() != kDigits || std::from_chars(text.data(), end, rgb, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgb);
}

// With a base of 20, "150%" gives 30, while "150" is a size in itself.
std::optional<float> ParseSize(std::string_view text, float baseSize) {
    if (!text.ends_with('%')) return ParseFloat(text);
    const auto percent = ParseFloat(text.substr(0, text.size() - 1));
    return percent ? std::optional(baseSize * *percent / 100) : std::nullopt;
}

class Parser {
public:
    // The lowest entry of each stack is the style outside all tags: this size, and no colour.
    explicit Parser(float size) : sizes_{size} {}

    std::vector<Letter> Parse(std::string_view text) && {
        while (!text.empty()) {
            const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search skips the first character, so a '<' that opened no known tag is taken as
            // text and the loop moves on. In "<<size=20>" the first '<' becomes a letter and the
            // tag after it still works.
            const std::string_view run = text.substr(0, text.find('<', 1));
            for (const char32_t character : DecodeUtf8(run)) {
                letters_.push_back({character, sizes_.back(), colors_.back()});
            }
            text.remove_prefix(run.size());
        }
        return std::move(letters_);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(colors_, ParseColor(value));
        // A percentage is of the outermost size, not the enclosing one: 50% inside 50% of 40 is
        // still 20.
        if (tag.starts_with("size=")) return Open(sizes_, ParseSize(value, sizes_.front()));
        const auto sprite = tag.starts_with("sprite=") ? ParseInt(value) : std::nullopt;
        if (sprite) letters_.push_back({.size = sizes_.back(), .sprite = sprite});
        return sprite.has_value();
    }

    // A value that could not be read pushes nothing, and the false returned leaves the tag in the
    // text.
    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // The lowest entry stays, so back() has a value even after a stray closing tag, which vanishes
    // from the text.
    static bool Close(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> sizes_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::vector<Letter> letters_;
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view text, float size) { return Parser(size).Parse(text); }

std::vector<Letter> ParsePlainText(std::string_view text, float size) {
    std::vector<Letter> letters;
    for (const char32_t character : DecodeUtf8(text)) letters.push_back({character, size});
    return letters;
}

std::string WithoutTags(std::string_view text) {
    std::u32string plain;
    // The size is of no account here, as only the characters are kept.
    for (const Letter& letter : ParseRichText(text, 1)) {
        if (!letter.sprite) plain += letter.character;
    }
    return EncodeUtf8(plain);
}

}  // namespace wk
